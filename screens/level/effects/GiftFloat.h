#pragma once
// Lets a gift drift sideways on a gentle vertical wave, turning back at two edge markers, one
// step per physics step.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace UI {

class GiftFloat final : public Engine::Behaviour {
public:
    // x: sideways step per physics step; y: how high the wave goes.
    Engine::Vector2 offset{1, 1};
    float frequency = 1;
    bool playAwake = true;
    Engine::Ref<Engine::Node> screenLeft;
    Engine::Ref<Engine::Node> screenRight;

    Engine::Vector3 originPosition;
    // The wave's phase.
    float tick = 0;
    bool animate = false;

    void Play();
    void Stop();

    static void Register();

protected:
    void OnCreated() override;
    void FixedUpdate() override;
};

}  // namespace UI
