#include "engine/core/Object.h"

#include <atomic>

namespace Engine {
namespace {

// Ids are unique in the process, not per world, so a Ref kept across test worlds never aliases.
std::atomic<InstanceId> nextId{1};

}  // namespace

Object::Object() : id_(nextId++) {}

Object::~Object() {
    if (life_) life_->alive = false;
}

std::shared_ptr<const ObjectLife> Object::Life() const {
    if (!life_) life_ = std::make_shared<ObjectLife>(ObjectLife{id_, !destroyed_, {}});
    return life_;
}

void Object::MarkDestroyed() {
    destroyed_ = true;
    if (!life_) return;
    life_->alive = false;
    life_->description = Describe();
}

}  // namespace Engine
