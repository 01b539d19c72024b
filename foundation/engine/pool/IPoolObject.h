#pragma once
// What a behaviour on a pooled object's root node implements to hear when its pool hands the
// object out or takes it back. Only pools with `_sendPoolMsg` on call it.
namespace RHVUtility {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    // After the object has been placed and activated.
    virtual void OnPoolSpawn() = 0;
    // After the object has been deactivated and parked.
    virtual void OnPoolDespawn() = 0;

protected:
    IPoolObject() = default;
    IPoolObject(const IPoolObject&) = default;
    IPoolObject& operator=(const IPoolObject&) = default;
};

}  // namespace RHVUtility
