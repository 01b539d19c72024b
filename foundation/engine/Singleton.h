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
#include "engine/core/Ref.h"

// The current instance of a single-instance type. Held as a handle, so it reads empty the moment
// the instance is destroyed, before its OnDestroyed at the end of the frame.
template <typename T>
class SingleInstance {
public:
    T* Get() const { return current_.Get(); }
    void Become(T* instance) { current_ = instance; }
    // Compared by id: the handle of a destroyed instance no longer reads as that instance.
    void Leave(const Engine::Object& instance) {
        if (current_.Id() == instance.GetInstanceId()) current_.Reset();
    }

private:
    Engine::Ref<T> current_;
};

template <typename T>
class Singleton : public Engine::Behaviour {
public:
    // The current instance, or null.
    static T* Ins() { return _instance.Get(); }

protected:
    void OnCreated() override { _instance.Become(static_cast<T*>(this)); }
    void OnDestroyed() override { _instance.Leave(*this); }

private:
    inline static SingleInstance<T> _instance;
};
