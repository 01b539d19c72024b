#pragma once
// The registry of component types by name: how to make one, its serialisable fields, its named
// handlers, and typed extensions that later layers attach (such as a screen's show-argument
// binder). Templates, node dumps and the scenario runner all read it.
//
//   Engine::TypeRegistry::Register<Spinner>("Spinner")
//       .Field("speed", &Spinner::speed)
//       .Field("target", &Spinner::target)        // Ref<Node>, Ref<SomeComponent>,
//       std::vector<...> .Property("label", &Spinner::Label, &Spinner::SetLabel) .Handler("Reset",
//       &Spinner::Reset)                // any result comes back as std::any .Handler("IsSpinning",
//       &Spinner::IsSpinning);
//
// Register from a function the application calls at start-up: a static registration object in a
// file of a static library is dropped by the linker when nothing else in that file is used.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflection/FieldTraits.h"
#include "engine/reflection/FieldValue.h"

namespace Engine {

struct FieldInfo {
    std::string name;
    FieldType type;
    // Throw std::invalid_argument for a value of the wrong kind or a component of another type.
    std::function<FieldValue(const Component&)> get;
    std::function<void(Component&, const FieldValue&)> set;
};

struct HandlerInfo {
    std::string name;
    // What the handler returned; empty for one that returns nothing.
    std::function<std::any(Component&)> invoke;
};

class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    // False for types without a default constructor: they cannot come from a template.
    bool CanCreate() const { return static_cast<bool>(create_); }
    std::unique_ptr<Component> Create() const;

    // The registered base's fields first, then this type's own, in registration order.
    std::vector<const FieldInfo*> Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;

    // An extension attached by a later layer, or null.
    template <typename X>
    const X* Extension() const {
        auto found = extensions_.find(typeid(X));
        return found == extensions_.end() ? nullptr : std::any_cast<X>(&found->second);
    }

private:
    template <typename T>
    friend class TypeRegistration;
    friend class TypeRegistry;

    const TypeInfo* Base() const;

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<HandlerInfo> handlers_;
    std::unordered_map<std::type_index, std::any> extensions_;
    std::type_index base_ = typeid(void);
};

template <typename T>
class TypeRegistration {
public:
    explicit TypeRegistration(TypeInfo& info) : info_(info) {}

    template <typename V>
    TypeRegistration& Field(std::string name, V T::*member) {
        info_.fields_.push_back(
            {std::move(name), FieldTraits<V>::Type(),
             [member](const Component& c) { return FieldTraits<V>::Get(Cast(c).*member); },
             [member](Component& c, const FieldValue& v) {
                 Cast(c).*member = FieldTraits<V>::Set(v);
             }});
        return *this;
    }

    // A field behind a getter and a setter, for types that keep their state private.
    template <typename Getter, typename Setter>
    TypeRegistration& Property(std::string name, Getter getter, Setter setter) {
        using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        info_.fields_.push_back({std::move(name), FieldTraits<V>::Type(),
                                 [getter](const Component& c) {
                                     return FieldTraits<V>::Get(std::invoke(getter, Cast(c)));
                                 },
                                 [setter](Component& c, const FieldValue& v) {
                                     std::invoke(setter, Cast(c), FieldTraits<V>::Set(v));
                                 }});
        return *this;
    }

    // A public operation without parameters, called by name (ShowByFunc asks one for a bool).
    template <typename R>
    TypeRegistration& Handler(std::string name, R (T::*method)()) {
        return AddHandler(std::move(name), [method](Component& c) { return (Cast(c).*method)(); });
    }
    template <typename R>
    TypeRegistration& Handler(std::string name, R (T::*method)() const) {
        return AddHandler(std::move(name), [method](Component& c) { return (Cast(c).*method)(); });
    }
    template <typename R>
    TypeRegistration& Handler(std::string name, R (*function)()) {
        return AddHandler(std::move(name), [function](Component&) { return function(); });
    }

    // Fields registered for a base class are this type's too.
    template <typename B>
    TypeRegistration& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base_ = typeid(B);
        return *this;
    }

    template <typename X>
    TypeRegistration& Extend(X extension) {
        info_.extensions_[typeid(X)] = std::move(extension);
        return *this;
    }

private:
    template <typename Call>
    TypeRegistration& AddHandler(std::string name, Call call) {
        info_.handlers_.push_back(
            {std::move(name), [call](Component& c) -> std::any {
                 if constexpr (std::is_void_v<std::invoke_result_t<Call, Component&>>) {
                     call(c);
                     return {};
                 } else {
                     return call(c);
                 }
             }});
        return *this;
    }

    static T& Cast(Component& component) {
        // Templates set fields on objects of exactly the registered type; derived ones take the
        // slower way.
        if (typeid(component) == typeid(T)) return static_cast<T&>(component);
        if (auto* typed = dynamic_cast<T*>(&component)) return *typed;
        throw std::invalid_argument(component.Describe() + " is not a " + TypeRegistration::Name());
    }
    static const T& Cast(const Component& component) {
        return Cast(const_cast<Component&>(component));
    }
    static std::string Name();

    TypeInfo& info_;
};

class TypeRegistry {
public:
    // Registers T under `name`, once: a second registration of the name or of T is refused
    // (std::logic_error), so that what templates prepared from it stays valid.
    template <typename T>
    static TypeRegistration<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        TypeInfo& info = Add(std::move(name), typeid(T));
        if constexpr (std::is_default_constructible_v<T>)
            info.create_ = [] { return std::make_unique<T>(); };
        return TypeRegistration<T>(info);
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* Find(const Component& component) { return Find(typeid(component)); }
    // The registered name, or the C++ name for a type that is not registered.
    static std::string NameOf(const Component& component);

private:
    static TypeInfo& Add(std::string name, std::type_index type);
};

template <typename T>
std::string TypeRegistration<T>::Name() {
    const TypeInfo* info = TypeRegistry::Find(typeid(T));
    return info ? info->Name() : "registered type";
}

}  // namespace Engine
