#pragma once
// Handlers registered on behalf of an owner that may go away before the client does (a screen, a
// module of a world that was restarted): the client asks whether the owner still lives before each
// call and forgets the handler once it does not, so no call reaches a destroyed object.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

namespace KPlugin::RPC {

// Empty: the handler has no owner and lives until it is removed.
using OwnerAlive = std::function<bool()>;

template <typename T>
OwnerAlive OwnerAliveOf(const std::shared_ptr<T>& owner) {
    return [weak = std::weak_ptr<T>(owner)] { return !weak.expired(); };
}

template <typename T>
OwnerAlive OwnerAliveOf(Engine::Ref<T> owner) {
    return [owner] { return static_cast<bool>(owner); };
}

// The form of an owner handle that does not keep the owner alive, and the owner it leads to
// (null once gone).
template <typename T>
std::weak_ptr<T> WeakOwner(const std::shared_ptr<T>& owner) {
    return owner;
}
template <typename T>
Engine::Ref<T> WeakOwner(const Engine::Ref<T>& owner) {
    return owner;
}
template <typename T>
std::shared_ptr<T> LockOwner(const std::weak_ptr<T>& owner) {
    return owner.lock();
}
template <typename T>
T* LockOwner(const Engine::Ref<T>& owner) {
    return owner.Get();
}

inline bool StillOwned(const OwnerAlive& alive) { return !alive || alive(); }

}  // namespace KPlugin::RPC
