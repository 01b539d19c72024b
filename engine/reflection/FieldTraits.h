/*
 * Chooses at compile time how a C++ field type is described, read and written. Type() gives the
 * FieldType, Get wraps a field in a FieldValue, and Set unwraps one or throws
 * std::invalid_argument. TypeRegistration builds its accessors from these three. Enums, component
 * references and lists convert their values and then lean on PlainFieldTraits for the check of the
 * stored type.
 */
#pragma once
// How each C++ field type maps to a FieldKind and to and from a FieldValue.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflection/FieldValue.h"

namespace Engine {

// Declared but not defined, so registering a field of an unsupported type fails to compile. The
// second parameter lets the partial specialisations below switch themselves on by condition.
template <typename T, typename = void>
struct FieldTraits;

// The C++ types stored as they are in a FieldValue.
template <typename T, FieldKind Kind>
struct PlainFieldTraits {
    static FieldType Type() { return {Kind}; }
    static FieldValue Get(const T& field) { return FieldValue(field); }
    static T Set(const FieldValue& value) {
        // The stored type must match exactly; nothing is converted. A FieldValue holding the int 1
        // is refused for a float field.
        if (!value.Is<T>())
            throw std::invalid_argument(std::string("expects a value of kind ") +
                                        FieldKindName(Kind));
        return value.As<T>();
    }
};

template <>
struct FieldTraits<int> : PlainFieldTraits<int, FieldKind::Int> {};
template <>
struct FieldTraits<float> : PlainFieldTraits<float, FieldKind::Float> {};
template <>
struct FieldTraits<bool> : PlainFieldTraits<bool, FieldKind::Bool> {};
template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string, FieldKind::String> {};
template <>
struct FieldTraits<Color> : PlainFieldTraits<Color, FieldKind::Color> {};
template <>
struct FieldTraits<Vector2> : PlainFieldTraits<Vector2, FieldKind::Vector2> {};
template <>
struct FieldTraits<Vector3> : PlainFieldTraits<Vector3, FieldKind::Vector3> {};
template <>
struct FieldTraits<Ref<Node>> : PlainFieldTraits<Ref<Node>, FieldKind::NodeRef> {};

// Covers each enum type. The value is stored as an int, but a mismatch is reported as kind "enum",
// because the kind passed to PlainFieldTraits only picks the wording.
template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static FieldType Type() { return {FieldKind::Enum}; }
    static FieldValue Get(E field) { return FieldValue(static_cast<int>(field)); }
    static E Set(const FieldValue& value) {
        return static_cast<E>(PlainFieldTraits<int, FieldKind::Enum>::Set(value));
    }
};

template <typename C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static FieldType Type() {
        // The element kind is a filler that ValueKind() ignores for anything but a list. The
        // lambda captures nothing, so it converts to the plain function pointer in `accepts`.
        return {FieldKind::ComponentRef, FieldKind::Int, typeid(C), [](const Component& c) {
                    // A handle to any component accepts every component: no cast to check.
                    if constexpr (std::is_same_v<C, Component>)
                        return true;
                    else
                        return dynamic_cast<const C*>(&c) != nullptr;
                }};
    }
    static FieldValue Get(const Ref<C>& field) { return FieldValue(Ref<Component>(field)); }
    static Ref<C> Set(const FieldValue& value) {
        // Set returns by value; binding the result to a const reference keeps it alive to the end
        // of the function.
        const auto& any = PlainFieldTraits<Ref<Component>, FieldKind::ComponentRef>::Set(value);
        Ref<C> typed = RefCast<C>(any);
        // A null reference passes and clears the field. Only a reference that was set and became
        // null in the cast is of the wrong type.
        if (any && !typed)
            throw std::invalid_argument("refers to " + any->Describe() +
                                        ", which is not of the field's type");
        return typed;
    }
};

template <typename T>
inline constexpr bool IS_LIST = false;
template <typename E>
inline constexpr bool IS_LIST<std::vector<E>> = true;

template <typename E>
struct FieldTraits<std::vector<E>> {
    // FieldType has room for one element kind, so a nested list could not be described.
    static_assert(!IS_LIST<E>, "lists of lists are not serialisable fields");
    static_assert(!std::is_same_v<E, bool>, "lists of bool are not serialisable fields");
    static FieldType Type() {
        // The element's description is flattened into the list's: a vector of Ref<C> gives kind
        // List, element ComponentRef, and C's own type and `accepts`.
        const FieldType type = FieldTraits<E>::Type();
        return {FieldKind::List, type.kind, type.component, type.accepts};
    }
    static FieldValue Get(const std::vector<E>& field) {
        FieldValue::List list;
        list.reserve(field.size());
        for (const E& element : field) list.push_back(FieldTraits<E>::Get(element));
        return FieldValue(std::move(list));
    }
    static std::vector<E> Set(const FieldValue& value) {
        const auto& list = PlainFieldTraits<FieldValue::List, FieldKind::List>::Set(value);
        std::vector<E> field;
        field.reserve(list.size());
        // The result is built apart from the field, so an element that does not fit throws before
        // the component's list is touched.
        for (const FieldValue& element : list) field.push_back(FieldTraits<E>::Set(element));
        return field;
    }
};

}  // namespace Engine
