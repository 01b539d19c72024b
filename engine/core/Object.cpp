#include "engine/core/Object.h"

#include <atomic>

namespace Engine {
namespace {

// Ids are unique in the process, not per world, so a Ref kept across test worlds never aliases.
std::atomic<InstanceId> nextId{1};

}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()) { life_->id = nextId++; }

Object::~Object() { life_->alive = false; }

}  // namespace Engine
