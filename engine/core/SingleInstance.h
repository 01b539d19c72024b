#pragma once
// The one way a type keeps "the current instance" behind its static Ins(). It is held as a handle,
// so it reads empty the moment that instance is destroyed, before its OnDestroyed at the end of
// the frame; by then the handle no longer reads as the instance either, so Leave compares ids.
//
//   static inline Engine::SingleInstance<ModMenu> ins_;
//   OnCreated:   ins_.Become(this);      OnDestroyed:   ins_.Leave(*this);
//
// Main thread only.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace Engine {

template <typename T>
class SingleInstance {
public:
    // The current instance, or null.
    T* Get() const { return current_.Get(); }
    void Become(T* instance) { current_ = instance; }
    // Ends `instance`'s turn; an instance that is not the current one leaves it alone.
    void Leave(const Object& instance) {
        if (current_.Id() == instance.GetInstanceId()) current_.Reset();
    }

    // For managers that make themselves on first use: the current instance, or a new one on a
    // persistent object `objectName` of the current world (one per world: once the world that
    // held it is gone, the next world makes a new one).
    T& GetOrMake(std::string_view objectName) {
        if (!current_) {
            Node* node = Node::Create(std::string(objectName));
            World::Current().MakePersistent(node);
            current_ = node->AddComponent<T>();
        }
        return *current_;
    }

private:
    Ref<T> current_;
};

// `instance` (an Ins()) that `caller` cannot work without. When there is none the error is logged,
// so wiring that finds nothing says so instead of quietly doing nothing.
template <typename T>
T* RequireInstance(T* instance, std::string_view caller) {
    if (!instance) Log::Error(std::string(caller) + ": there is no " + TypeName(typeid(T)));
    return instance;
}

}  // namespace Engine
