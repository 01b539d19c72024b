#pragma once
// Small conveniences over a node's transform and children, so that callers need not read a
// vector, change one component and write it back.
//
//   using namespace TransformExtensionMethods;
//   SetLocalPositionY(*panel, 0);
#include <optional>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Vector.h"

namespace TransformExtensionMethods {

// Each replaces one component and keeps the other two.
void SetPositionX(Engine::Node& node, float x);
void SetPositionY(Engine::Node& node, float y);
void SetPositionZ(Engine::Node& node, float z);
void SetLocalPositionX(Engine::Node& node, float x);
void SetLocalPositionY(Engine::Node& node, float y);
void SetLocalPositionZ(Engine::Node& node, float z);
void SetLocalScaleX(Engine::Node& node, float x);
void SetLocalScaleY(Engine::Node& node, float y);
void SetLocalScaleZ(Engine::Node& node, float z);
// Degrees.
void SetLocalEulerAngleX(Engine::Node& node, float degrees);
void SetLocalEulerAngleY(Engine::Node& node, float degrees);
void SetLocalEulerAngleZ(Engine::Node& node, float degrees);
void SetEulerAngleX(Engine::Node& node, float degrees);
void SetEulerAngleY(Engine::Node& node, float degrees);
void SetEulerAngleZ(Engine::Node& node, float degrees);

void SetUniformLocalScale(Engine::Node& node, float scale);
// Local position 0, no local rotation, local scale 1.
void ResetLocal(Engine::Node& node);

// The direct child with that name (inactive ones included); when there is none, a new empty
// child of that name, reset with ResetLocal.
Engine::Node& FindOrCreate(Engine::Node& node, std::string_view name);
// The first node, depth first from `node` itself and visiting only active nodes, whose name is
// exactly `name`; null when there is none.
Engine::Node* FindInAllChild(Engine::Node& node, std::string_view name);
// The same, for a name that contains `name` (case-sensitive).
Engine::Node* FindInAllChildFuzzy(Engine::Node& node, std::string_view name);
// Destroys every direct child (freed at the end of the frame, gone from Children() at once).
void DestroyAllChildren(Engine::Node& node);

// Sets the local scale that cancels the scales of the node's ancestors, and returns it. An
// ancestor scaled to 0 on an axis (a dialog popping in from nothing) is passed over on that
// axis, since no local scale can cancel it.
Engine::Vector3 CounteractLocalScale(Engine::Node& node);

// Where the node's origin is on the screen, in window pixels from the bottom-left corner (y up),
// as touch and screen layout code measure; none when no canvas holds the node, as nothing then
// draws it.
std::optional<Engine::Vector2> ScreenPos(const Engine::Node& node);
// ScreenPos as a fraction of the screen's width and height: 0 to 1 on the screen.
std::optional<Engine::Vector2> ScreenPosRate(const Engine::Node& node);

}  // namespace TransformExtensionMethods
