/*
 * Turns the chained building calls on a Sequence handle into placements on its SequenceCore. Each
 * call first locks the core through Open, and the calls that add a tween also lock it through
 * Joining, so a dead handle on either side throws instead of being ignored. The core decides
 * whether the placement is allowed.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

Sequence Sequence::Create() {
    auto sequence = std::make_shared<SequenceCore>();
    TweenManager::Current().Add(sequence);
    return Sequence(sequence);
}

Sequence::operator Tween() const { return Tween(core_); }

std::shared_ptr<SequenceCore> Sequence::Open() const {
    std::shared_ptr<TweenCore> core = Lock();
    if (!core) throw std::logic_error("cannot add to a sequence that was killed");
    // The cast needs no check because a non-empty Sequence starts from Create, which makes a
    // SequenceCore. A default-made handle locks to null and is refused above.
    return std::static_pointer_cast<SequenceCore>(core);
}

std::shared_ptr<TweenCore> Sequence::Joining(const Tween& tween) {
    std::shared_ptr<TweenCore> core = tween.Lock();
    if (!core) throw std::logic_error("a killed tween cannot join a sequence");
    return core;
}

Sequence& Sequence::Append(const Tween& tween) {
    auto sequence = Open();
    sequence->Insert(sequence->End(), Joining(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto sequence = Open();
    // After two appended tweens of 0.5 seconds the last start is 0.5, so the joined one also
    // starts there.
    sequence->Insert(sequence->LastStart(), Joining(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Open()->Insert(at, Joining(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Open()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    auto sequence = Open();
    sequence->InsertCallback(sequence->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    Open()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace Engine
