#pragma once
// A behaviour of which one instance is reachable through the static Ins(): the instance that came
// into being last. Destroying that instance empties Ins() even when an earlier one is still
// alive; destroying any other instance leaves Ins() alone.
//
//   class AudioManager : public Singleton<AudioManager> { ... };
//   AudioManager::Ins()->Play("click");
//
// Derived classes that handle OnCreated or OnDestroyed themselves call these versions first.
// Main thread only.
#include "engine/core/Behaviour.h"
#include "engine/core/SingleInstance.h"

template <typename T>
class Singleton : public Engine::Behaviour {
public:
    // The current instance, or null.
    static T* Ins() { return _instance.Get(); }

protected:
    void OnCreated() override { _instance.Become(static_cast<T*>(this)); }
    void OnDestroyed() override { _instance.Leave(*this); }

private:
    inline static Engine::SingleInstance<T> _instance;
};
