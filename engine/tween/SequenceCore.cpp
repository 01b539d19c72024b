/*
 * Keeps a sorted timeline of children and callbacks and moves a playhead over it. Insert,
 * InsertCallback and AppendInterval build it and set its length before play. Render then turns
 * each move of the playhead into Forward or Backward, which drive the children to their own local
 * times. Since a driven child or a callback may stop or restart the sequence, the passes check for
 * an interruption after each one.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/SafeCall.h"

namespace Engine {
namespace {

void RequireTime(double seconds, const char* what) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw std::invalid_argument(std::string(what) + " must be 0 or more seconds");
}

}  // namespace

void SequenceCore::SetLoops(int loops, LoopType type) {
    if (type == LoopType::Incremental)
        throw std::invalid_argument("a sequence loops by restart or yoyo, not incrementally");
    TweenCore::SetLoops(loops, type);
}

void SequenceCore::RequireOpen() const {
    if (IsKilled()) throw std::logic_error("cannot add to a sequence that was killed");
    // The outermost sequence is asked, so an inner one is closed as soon as the whole timeline
    // starts, even if its own turn has not come.
    if (Root().HasBegun())
        throw std::logic_error("a sequence cannot change once it has begun to play");
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    RequireOpen();
    RequireTime(at, "a place in a sequence");
    if (!tween || tween->IsKilled())
        throw std::logic_error("a killed tween cannot join a sequence");
    if (tween->IsNested()) throw std::logic_error("a tween can sit in one sequence only");
    if (tween->HasBegun())
        throw std::logic_error("a tween that has begun to play cannot join a sequence");
    if (!std::isfinite(tween->Duration()))
        throw std::logic_error("a tween that loops for ever cannot sit in a sequence");
    // Walks from this sequence up through its parents. Finding the tween there would make a loop
    // of sequences driving each other. All checks come before NestIn, so a refused tween is left
    // unchanged.
    for (const TweenCore* outer = this; outer; outer = outer->Parent())
        if (outer == tween.get()) throw std::logic_error("a sequence cannot hold itself");

    tween->NestIn(*this);
    // A child at 1 with a span of 2 stretches a timeline of 2.5 seconds to 3; one that ends
    // earlier leaves the length alone.
    duration_ = std::max(duration_, at + tween->Span());
    lastStart_ = at;
    Place({at, std::move(tween), nullptr});
}

void SequenceCore::InsertCallback(double at, TweenCallback callback) {
    RequireOpen();
    RequireTime(at, "a place in a sequence");
    // An empty callback still stretches the timeline, though no entry is placed. lastStart_ stays
    // as it is, so a later Join still goes beside the last tween or interval.
    duration_ = std::max(duration_, at);
    if (callback) Place({at, nullptr, std::make_shared<const TweenCallback>(std::move(callback))});
}

void SequenceCore::AppendInterval(double seconds) {
    RequireOpen();
    RequireTime(seconds, "an interval");
    lastStart_ = duration_;
    duration_ += seconds;
}

void SequenceCore::Place(Entry entry) {
    // upper_bound puts the entry after those at the same time, which keeps them in the order they
    // were placed.
    auto place = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                  [](double at, const Entry& e) { return at < e.at; });
    entries_.insert(place, std::move(entry));
}

void SequenceCore::Render(double from, double to, int pass, bool fresh, bool silent) {
    const std::uint64_t generation = Generation();
    if (fresh && pass > 0 && GetLoopType() == LoopType::Restart) {
        // Winds the children back to 0 before the new pass plays, without firing callbacks.
        Backward(duration_, 0);
        if (Interrupted(generation)) return;
    }
    if (to > from || (to == from && fresh))
        Forward(from, to, fresh, silent);
    else if (to < from)
        Backward(from, to);
}

void SequenceCore::Forward(double from, double to, bool fresh, bool silent) {
    const std::uint64_t generation = Generation();
    for (const Entry& entry : entries_) {
        if (entry.at > to) break;
        if (entry.callback) {
            // A callback fires when its time lies after `from` and up to `to`, so one at the
            // border of two steps fires once. A fresh pass also includes `from` itself, or a
            // callback at 0 would be missed.
            if (silent || (fresh ? entry.at < from : entry.at <= from)) continue;
            SafeCall(*entry.callback, [&] { return Describe("Sequence callback"); });
        } else {
            const double end = entry.at + entry.tween->Span();
            // A child that ended before this step already shows its end state. One ending exactly
            // at `from` was finished by the previous step, unless the pass is fresh.
            if (end < from || (end == from && !fresh)) continue;
            // Past its end, a child is told its exact length, so it lands on its end state.
            entry.tween->DriveTo(to >= end ? entry.tween->Span() : to - entry.at, silent);
        }
        if (Interrupted(generation)) return;
    }
}

void SequenceCore::Backward(double from, double to) {
    const std::uint64_t generation = Generation();
    // Children the playhead leaves behind go back before their start, latest first, so the
    // earliest start value is the one left showing.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->callback || entry->at <= to || entry->at > from) continue;
        // The local time is negative here: with the playhead going from 3 to 1, a child placed at
        // 2 is driven to -1.
        entry->tween->DriveTo(to - entry->at, true);
        if (Interrupted(generation)) return;
    }
    // Children running at `to` show it in timeline order, as forward play would.
    for (const Entry& entry : entries_) {
        if (entry.at > to) break;
        if (entry.callback || entry.at + entry.tween->Span() < to) continue;
        entry.tween->DriveTo(to - entry.at, true);
        if (Interrupted(generation)) return;
    }
}

void SequenceCore::KillChildren() {
    for (const Entry& entry : entries_)
        if (entry.tween) entry.tween->Kill(false);
}

}  // namespace Engine
