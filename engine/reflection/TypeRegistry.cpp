/*
 * Stores the registered component types and answers lookups by name or by C++ type. Add creates
 * each TypeInfo, which TypeRegistration then fills in. Field and handler searches start at the
 * type itself and climb through its registered bases.
 */
#include "engine/reflection/TypeRegistry.h"

#include <map>
#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Engine {
namespace {

struct Registry {
    // Owns the entries, while byType only points at them. std::less<> lets a string_view be looked
    // up without building a string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& Types() {
    // Created on first use, so it exists whenever the first registration happens.
    static Registry registry;
    return registry;
}

}  // namespace

std::unique_ptr<Component> TypeInfo::Create() const {
    if (!create_) throw std::logic_error(name_ + " cannot be made without arguments");
    return create_();
}

const TypeInfo* TypeInfo::Base() const {
    // void marks a type that declared no base. The base is looked up on each call, not at
    // registration, so it may be registered after the derived type.
    if (base_ == typeid(void)) return nullptr;
    const TypeInfo* base = TypeRegistry::Find(base_);
    if (!base)
        throw std::logic_error(name_ +
                               " names a base type that is not registered: " + TypeName(base_));
    return base;
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
    std::vector<const FieldInfo*> fields;
    if (const TypeInfo* base = Base()) fields = base->Fields();
    // These pointers lead into the fields_ vector, so adding another field to the type could
    // invalidate them.
    for (const FieldInfo& field : fields_) fields.push_back(&field);
    return fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // The type's own fields are searched first, so one with the same name as a base's field hides
    // it here, although Fields() lists both.
    for (const FieldInfo& field : fields_)
        if (field.name == name) return &field;
    const TypeInfo* base = Base();
    return base ? base->FindField(name) : nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
    for (const HandlerInfo& handler : handlers_)
        if (handler.name == name) return &handler;
    const TypeInfo* base = Base();
    return base ? base->FindHandler(name) : nullptr;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
    Registry& registry = Types();
    // Registrations never change once made: prepared templates keep pointers into them.
    if (auto byName = registry.byName.find(name); byName != registry.byName.end())
        throw std::logic_error("type name \"" + name + "\" is already registered for " +
                               TypeName(byName->second->type_));
    // Both checks run before either map changes, so a refused registration leaves the registry as
    // it was.
    if (auto byType = registry.byType.find(type); byType != registry.byType.end())
        throw std::logic_error(TypeName(type) + " is already registered as \"" +
                               byType->second->name_ + "\"");
    auto info = std::make_unique<TypeInfo>(name, type);
    // Taken before the move below; moving the unique_ptr does not move the TypeInfo, so the
    // reference stays valid.
    TypeInfo& added = *info;
    registry.byName[name] = std::move(info);
    registry.byType[type] = &added;
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second;
}

std::string TypeRegistry::NameOf(const Component& component) {
    const TypeInfo* info = Find(component);
    return info ? info->Name() : TypeName(typeid(component));
}

}  // namespace Engine
