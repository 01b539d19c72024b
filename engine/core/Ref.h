#pragma once
// A handle to a scene object that reads empty as soon as the object is destroyed. Fields and
// statics that outlive a call hold Refs, never raw pointers.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

// Raises the error of an empty handle of type `type` (`life` is null for one never set).
[[noreturn]] void ThrowEmptyRef(const std::type_info& type, const ObjectLife* life);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: lets a field be reset with `ref = nullptr`
    Ref(T* object) : object_(object) {  // NOLINT: a raw pointer from the API converts at once
        if (object) life_ = object->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : life_(other.life_), object_(other.object_) {}  // NOLINT: derived to base

    // The object, or null once it has been destroyed.
    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    // A stale or unset handle used as an object throws std::logic_error naming the type and the
    // object, which the frame loop logs; reading through null would end the process instead.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The id of the object this handle was made from, also after it was destroyed (0 for none);
    // maps keyed by a Ref use it so an entry can still be found and removed.
    InstanceId Id() const { return life_ ? life_->id : 0; }

    void Reset() {
        life_.reset();
        object_ = nullptr;
    }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    T* Checked() const {
        if (T* object = Get()) return object;
        ThrowEmptyRef(typeid(T), life_.get());
    }

    std::shared_ptr<const ObjectLife> life_;
    T* object_ = nullptr;
};

// The object behind a handle as a more derived type, or an empty handle when it is not one.
template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace Engine
