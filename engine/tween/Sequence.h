#pragma once
// A handle to a sequence: tweens and calls placed on one timeline, played, looped and controlled
// as one tween. Build it in the frame it is made (it first plays in the next); adding to it after
// that is refused with std::logic_error.
//
//     Sequence pulse = Sequence::Create();
//     pulse.Append(Tweens::Scale(finger, 1.2f, 0.5f))
//          .Append(Tweens::Scale(finger, 1.0f, 0.5f))
//          .AppendCallback([this] { ShowDot(); })
//          .AppendInterval(1)
//          .SetLoops(-1);
//
// The tweens placed in it are driven by it (see SequenceCore.h): their handles still take
// settings and callbacks but refuse control calls. A sequence dies with any object that any of its
// tweens animates, and KillTweensOf finds it by any of them.
#include "engine/tween/Tween.h"

namespace Engine {

class SequenceCore;

class Sequence final : public TweenHandle<Sequence> {
public:
    // A new, empty sequence of the current world.
    static Sequence Create();
    Sequence() = default;

    // The same sequence as a plain handle, e.g. to place it inside another sequence.
    operator Tween() const;  // NOLINT: a sequence is a tween

    // At the end of what is placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween or interval placed, so both run together.
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the sequence's start, whatever else is there.
    Sequence& Insert(float at, const Tween& tween);
    // A pause: the timeline grows by `seconds`.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);

private:
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
    // The live sequence; refused (std::logic_error) when it is gone.
    std::shared_ptr<SequenceCore> Open() const;
    static std::shared_ptr<TweenCore> Joining(const Tween& tween);
};

}  // namespace Engine
