#pragma once
// The base of every scene object (nodes and components): an instance id and a life record that
// handles read, so a destroyed object turns every Ref to it empty at once.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

using InstanceId = std::int64_t;

// Shared between an object and every Ref to it; outlives the object so stale Refs stay safe.
struct ObjectLife {
    InstanceId id = 0;
    bool alive = true;
    // What the object was when it was destroyed, for the error of a handle used after that.
    std::string description;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceId() const { return id_; }
    // True from the moment Destroy was called, although the memory lives until the end of the
    // frame.
    bool IsDestroyed() const { return destroyed_; }

    // A short description for log lines: the type and where the object sits.
    virtual std::string Describe() const = 0;

    // Made on first request: most objects never get a handle, and instantiating templates
    // should not pay for one per object.
    std::shared_ptr<const ObjectLife> Life() const;

private:
    friend class World;
    void MarkDestroyed();

    InstanceId id_;
    bool destroyed_ = false;
    mutable std::shared_ptr<ObjectLife> life_;
};

}  // namespace Engine
