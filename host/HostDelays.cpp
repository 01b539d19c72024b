/*
 * Keeps callbacks until their moment on the unscaled clock: After stores each with an absolute due
 * time on the world's single object, and that object's Update runs those that have come due.
 * OnCreated and OnDestroyed tie the object to the handle After finds it through.
 */
#include "host/HostDelays.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Host {

Engine::SingleInstance<HostDelays> HostDelays::instance_;

void HostDelays::After(double seconds, std::function<void()> answer) {
    // Runs inside the caller's own call, so an exception reaches the caller instead of the log.
    if (seconds <= 0) {
        answer();
        return;
    }
    HostDelays& delays = instance_.GetOrMake("DesktopHost(AUTO)");
    delays.pending_.push_back({Engine::Time().UnscaledTime() + seconds, std::move(answer)});
}

void HostDelays::OnCreated() { instance_.Become(this); }

void HostDelays::OnDestroyed() { instance_.Leave(*this); }

void HostDelays::Update() {
    const double now = Engine::Time().UnscaledTime();
    // Taken out first: an answer may ask for another one.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& pending) {
        if (pending.due > now) return false;
        due.push_back(std::move(pending));
        return true;
    });
    for (Pending& pending : due) {
        try {
            pending.answer();
        } catch (const std::exception& failure) {
            Engine::Log::Error(std::string("[DesktopHost] a late answer failed: ") +
                               failure.what());
        }
    }
}

}  // namespace Host
