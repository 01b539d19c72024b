#pragma once
// Every running tween of one world, moved once per frame. The manager is one of the world's frame
// services: it runs after the clock advances and before Start and Update, so behaviours see this
// frame's tweened values, and a tween made during a frame first moves in the next one.
//
// Each tween keeps the objects it animates; the manager kills a tween (kill callback, no complete
// callback) at its first step after any of them was destroyed, and finds tweens by target.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class World;

class TweenManager {
public:
    // The current world's manager, made and added to the world's frame services on first use; it
    // ends with the world, dropping what still runs without callbacks.
    static TweenManager& Current();

    explicit TweenManager(World& world) : world_(world) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(std::shared_ptr<TweenCore> tween);
    // One frame: each tween that was made before this frame moves by its clock's delta.
    void Step();

    // Kills the running tweens that animate `target`, completing them first when asked; returns
    // how many were killed. Tweens inside sequences go with their sequence.
    int KillTweensOf(InstanceId target, bool complete);
    void KillAll(bool complete);

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween;
        std::int64_t madeInFrame;
    };

    World& world_;
    // In order of making. Killed tweens and those taken into sequences leave at the end of a step.
    std::vector<Entry> tweens_;
};

}  // namespace Engine
