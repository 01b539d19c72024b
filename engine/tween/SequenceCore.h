#pragma once
// A timeline of tweens and calls. Its children are placed at times from its start and driven by it:
// their own time modes are ignored, their delays count on the timeline, and control calls on them
// are refused. The timeline ends with its last child; it can loop (restart or yoyo) and be delayed
// like any tween, and sits inside other sequences.
//
// Calls fire when the timeline passes them going forwards; the backward passes of a yoyo move the
// values back and fire nothing. A restarted pass first winds every child back (latest first), so
// each pass starts from the values the first one started from.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class SequenceCore final : public TweenCore {
public:
    // Places `tween` at `at` seconds. Refused (std::logic_error) once the sequence has begun to
    // play, and for a tween that has begun itself, sits in a sequence already, loops for ever, or
    // would hold this sequence.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, TweenCallback callback);
    // Makes the timeline `seconds` longer with nothing in them.
    void AppendInterval(double seconds);

    // Where an appended child goes, and where a joined one goes: beside the last one placed.
    double End() const { return duration_; }
    double LastStart() const { return lastStart_; }

    // Incremental loops are for single tweens (std::invalid_argument).
    void SetLoops(int loops, LoopType type) override;

protected:
    double LoopDuration() const override { return duration_; }
    void Render(double from, double to, int pass, bool fresh, bool silent) override;
    void KillChildren() override;

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::shared_ptr<const TweenCallback> callback;
    };

    void RequireOpen() const;
    void Place(Entry entry);
    void Forward(double from, double to, bool fresh, bool silent);
    void Backward(double from, double to);

    // In timeline order; entries at one time in the order they were placed.
    std::vector<Entry> entries_;
    double duration_ = 0;
    double lastStart_ = 0;
};

}  // namespace Engine
