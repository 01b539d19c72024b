/*
 * Edits and queries nodes through a few shared helpers. The single-axis setters all end in one
 * read-change-write template and differ only in the accessors and the component they pass to it.
 * The two name searches share one recursive walk and bring their own test. ScreenPos is built on
 * ScreenPosRate, which turns canvas pixels into fractions with y pointing up. Nothing is
 * remembered between calls.
 */
#include "foundation/engine/scene/TransformExtensionMethods.h"

#include <functional>
#include <vector>

#include "engine/application/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasSurface.h"

namespace TransformExtensionMethods {

using Engine::Node;
using Engine::Vector3;

namespace {

// Reads a vector, replaces one component, writes it back.
template <typename Get, typename Set>
void Replace(Node& node, Get get, Set set, float Vector3::*component, float value) {
    // std::invoke lets plain Node member functions serve as getter and setter. With (1, 2, 3), the
    // y component and the value 9, the node is given (1, 9, 3).
    Vector3 v = std::invoke(get, node);
    v.*component = value;
    std::invoke(set, node, v);
}

void Position(Node& node, float Vector3::*component, float value) {
    Replace(node, &Node::WorldPosition, &Node::SetWorldPosition, component, value);
}
void LocalPosition(Node& node, float Vector3::*component, float value) {
    Replace(node, &Node::LocalPosition, &Node::SetLocalPosition, component, value);
}
void LocalScale(Node& node, float Vector3::*component, float value) {
    Replace(node, &Node::LocalScale, &Node::SetLocalScale, component, value);
}
void LocalEuler(Node& node, float Vector3::*component, float value) {
    Replace(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, component, value);
}
void WorldEuler(Node& node, float Vector3::*component, float value) {
    Replace(node, &Node::WorldEulerAngles, &Node::SetWorldEulerAngles, component, value);
}

// An inactive node closes off its whole branch, even when its own name matches. A node is tested
// before its children, and the first match ends the walk.
template <typename Matches>
Node* FindActive(Node& node, const Matches& matches) {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (matches(node.Name())) return &node;
    for (Node* child : node.Children())
        if (Node* found = FindActive(*child, matches)) return found;
    return nullptr;
}

}  // namespace

void SetPositionX(Node& node, float x) { Position(node, &Vector3::x, x); }
void SetPositionY(Node& node, float y) { Position(node, &Vector3::y, y); }
void SetPositionZ(Node& node, float z) { Position(node, &Vector3::z, z); }
void SetLocalPositionX(Node& node, float x) { LocalPosition(node, &Vector3::x, x); }
void SetLocalPositionY(Node& node, float y) { LocalPosition(node, &Vector3::y, y); }
void SetLocalPositionZ(Node& node, float z) { LocalPosition(node, &Vector3::z, z); }
void SetLocalScaleX(Node& node, float x) { LocalScale(node, &Vector3::x, x); }
void SetLocalScaleY(Node& node, float y) { LocalScale(node, &Vector3::y, y); }
void SetLocalScaleZ(Node& node, float z) { LocalScale(node, &Vector3::z, z); }
void SetLocalEulerAngleX(Node& node, float degrees) { LocalEuler(node, &Vector3::x, degrees); }
void SetLocalEulerAngleY(Node& node, float degrees) { LocalEuler(node, &Vector3::y, degrees); }
void SetLocalEulerAngleZ(Node& node, float degrees) { LocalEuler(node, &Vector3::z, degrees); }
void SetEulerAngleX(Node& node, float degrees) { WorldEuler(node, &Vector3::x, degrees); }
void SetEulerAngleY(Node& node, float degrees) { WorldEuler(node, &Vector3::y, degrees); }
void SetEulerAngleZ(Node& node, float degrees) { WorldEuler(node, &Vector3::z, degrees); }

void SetUniformLocalScale(Node& node, float scale) { node.SetLocalScale({scale, scale, scale}); }

void ResetLocal(Node& node) {
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalEulerAngles({0, 0, 0});
    node.SetLocalScale(Vector3::One());
}

// Only a newly made child is reset; one that already exists keeps its transform, so repeated calls
// do not disturb it.
Node& FindOrCreate(Node& node, std::string_view name) {
    if (Node* child = node.FindChild(name)) return *child;
    Node* created = Node::Create(std::string(name), &node);
    ResetLocal(*created);
    return *created;
}

Node* FindInAllChild(Node& node, std::string_view name) {
    // The lambda holds a view of the name, not a copy, which is enough because it is used only
    // during this call.
    return FindActive(node, [name](const std::string& candidate) { return candidate == name; });
}

// An empty name is contained in every name, so the search then returns `node` itself if it is
// active.
Node* FindInAllChildFuzzy(Node& node, std::string_view name) {
    return FindActive(node, [name](const std::string& candidate) {
        return candidate.find(name) != std::string::npos;
    });
}

void DestroyAllChildren(Node& node) {
    // Destroying a child takes it out of the list being walked.
    const std::vector<Node*> children = node.Children();
    for (Node* child : children) Engine::Destroy(child);
}

Vector3 CounteractLocalScale(Node& node) {
    Vector3 scale = Vector3::One();
    // Starts at the parent, so the node's own scale plays no part and is overwritten below. With a
    // parent at (2, 1, 1) and a grandparent at (4, 1, 0), x becomes 1 / 2 / 4 = 0.125, while y and
    // z stay 1.
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const Vector3 theirs = ancestor->LocalScale();
        for (float Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z})
            if (theirs.*axis != 0) scale.*axis /= theirs.*axis;
    }
    node.SetLocalScale(scale);
    return scale;
}

std::optional<Engine::Vector2> ScreenPosRate(const Engine::Node& node) {
    const std::optional<Engine::Affine> toPixels = Engine::LocalToPixels(node);
    if (!toPixels) return std::nullopt;
    // Canvas pixels run down from the top-left of the surface, which covers the whole window.
    const Engine::Vector3 pixel = toPixels->Apply({0, 0, 0});
    const Engine::TextureSize surface = Engine::CanvasSurface::Size();
    // Subtracting from 1 turns y upward: on a 200 x 100 surface, pixel (50, 25) becomes (0.25,
    // 0.75).
    return Engine::Vector2(pixel.x / static_cast<float>(surface.width),
                           1.0f - pixel.y / static_cast<float>(surface.height));
}

std::optional<Engine::Vector2> ScreenPos(const Engine::Node& node) {
    const std::optional<Engine::Vector2> rate = ScreenPosRate(node);
    if (!rate) return std::nullopt;
    // Going through the fraction keeps the result right when the surface and the window differ in
    // size: (0.25, 0.75) in an 800 x 600 window is (200, 450).
    return Engine::Vector2(rate->x * static_cast<float>(Engine::Screen::Width()),
                           rate->y * static_cast<float>(Engine::Screen::Height()));
}

}  // namespace TransformExtensionMethods
