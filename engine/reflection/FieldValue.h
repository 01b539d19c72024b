#pragma once
// A serialisable field's value in a form that templates, dumps and scripts share, and the kinds
// of field the registry knows.
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Engine {

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Color,
    Vector2,
    Vector3,
    Enum,
    NodeRef,
    ComponentRef,
    List
};

const char* FieldKindName(FieldKind kind);

struct FieldType {
    FieldKind kind = FieldKind::Int;
    // For a list: the kind of its elements (never a list).
    FieldKind element = FieldKind::Int;
    // For a component reference (or a list of them): the component type it holds, and whether a
    // given component is one (templates wire references by it).
    std::type_index component = typeid(Component);
    bool (*accepts)(const Component&) = nullptr;

    // The kind that a single value has: the element kind for lists.
    FieldKind ValueKind() const { return kind == FieldKind::List ? element : kind; }
};

struct FieldValue {
    using List = std::vector<FieldValue>;
    // Enums travel as int; node references as Ref<Node>; component references as Ref<Component>.
    std::variant<std::monostate, int, float, bool, std::string, Color, Vector2, Vector3, Ref<Node>,
                 Ref<Component>, List>
        value;

    FieldValue() = default;
    template <typename T>
    FieldValue(T v)
        : value(std::move(v)) {}  // NOLINT: values convert where a FieldValue is expected

    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    template <typename T>
    const T& As() const {
        return std::get<T>(value);
    }
};

}  // namespace Engine
