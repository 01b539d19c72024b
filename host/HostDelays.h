#pragma once
// Answers the desktop host gives a little later, as a phone's host does while a person looks at
// its store or advert: each runs once, after its delay of unscaled time has passed, from a
// persistent object "DesktopHost(AUTO)" of the current world. A delay of 0 runs at once.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SingleInstance.h"

namespace Host {

class HostDelays final : public Engine::Behaviour {
public:
    static void After(double seconds, std::function<void()> answer);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

private:
    struct Pending {
        double due = 0;
        std::function<void()> answer;
    };

    static Engine::SingleInstance<HostDelays> instance_;
    std::vector<Pending> pending_;
};

}  // namespace Host
