#pragma once
// Behaviours that keep an object moving or turning at a steady rate (decoration on the screens),
// and one that keeps its object across scene loads. RegisterMotionTypes makes them available to
// templates: "Move" {speed}, "Rotate" {eulerAngle, timeScale}, "DontDestroyThis".
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Engine {

// Moves its object by `speed` (units a second, in its parent's space) each frame, in game time.
class Move final : public Behaviour {
public:
    Vector3 speed{0, 0, 10};

protected:
    void Update() override;
};

// Turns its object by `eulerAngle` (degrees a second) each frame, in game time when `timeScale`
// is set, else in real time, so a paused game's spinner still spins.
class Rotate final : public Behaviour {
public:
    Vector3 eulerAngle;
    bool timeScale = true;

protected:
    void Update() override;
};

// Makes its object's tree persistent as soon as it is created.
class DontDestroyThis final : public Behaviour {
protected:
    void OnCreated() override;
};

void RegisterMotionTypes();

}  // namespace Engine
