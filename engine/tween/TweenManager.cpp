#include "engine/tween/TweenManager.h"

#include "engine/core/SafeCall.h"
#include "engine/core/World.h"

namespace Engine {

TweenManager& TweenManager::Current() {
    // The world's frame services own the manager; this only finds it again.
    static std::weak_ptr<TweenManager> current;
    World& world = World::Current();
    if (auto manager = current.lock(); manager && &manager->world_ == &world) return *manager;
    auto manager = std::make_shared<TweenManager>(world);
    world.Services().Add(ServicePhase::Tweens, "tweens", [manager] { manager->Step(); });
    current = manager;
    return *manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back({std::move(tween), world_.Time().FrameCount()});
}

void TweenManager::Step() {
    const Clock& clock = world_.Time();
    const std::int64_t frame = clock.FrameCount();
    // Callbacks may make tweens (appended, first moved next frame) or kill any; indices stay valid
    // because nothing leaves the list before the walk ends.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens_[i].tween.get();
        if (tween->IsKilled() || tween->IsNested() || tweens_[i].madeInFrame == frame) continue;
        if (!tween->TargetsAlive()) {
            tween->Kill(false);
            continue;
        }
        const double seconds = tween->GetTimeMode() == TimeMode::Unscaled
                                   ? clock.UnscaledDeltaTime()
                                   : clock.DeltaTime();
        // A getter or setter that throws leaves the tween unable to go on.
        if (!SafeCall([&] { tween->Update(seconds); }, [&] { return tween->Describe("Step"); }))
            tween->Kill(false);
    }
    std::erase_if(tweens_, [](const Entry& entry) {
        return entry.tween->IsKilled() || entry.tween->IsNested();
    });
}

// Tweens made by the kill callbacks are new and stay.
int TweenManager::KillTweensOf(InstanceId target, bool complete) {
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens_[i].tween.get();
        if (tween->IsKilled() || tween->IsNested() || !tween->Animates(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens_[i].tween.get();
        if (!tween->IsKilled() && !tween->IsNested()) tween->Kill(complete);
    }
}

}  // namespace Engine
