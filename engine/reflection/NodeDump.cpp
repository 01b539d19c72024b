/*
 * Builds a JSON snapshot of a node and, by recursion, of its whole subtree. Each component is
 * looked up in the type registry, and its field values pass through FieldToJson.
 */
#include "engine/reflection/NodeDump.h"

#include "engine/core/Behaviour.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/FieldJson.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {
namespace {

Json::JRef<Json::JObject> DumpComponent(const Component& component) {
    auto object = Json::JObject::New();
    object->Set("type", TypeRegistry::NameOf(component));
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        object->Set("enabled", behaviour->Enabled());
    // The lookup uses the object's exact type. A component whose own class is not registered gets
    // its C++ name as "type" and no "fields" entry, even if its base class is registered.
    if (const TypeInfo* type = TypeRegistry::Find(component)) {
        auto fields = Json::JObject::New();
        for (const FieldInfo* field : type->Fields())
            fields->Set(field->name, FieldToJson(field->get(component)));
        object->Set("fields", fields);
    }
    return object;
}

}  // namespace

Json::JRef<Json::JObject> DumpNode(const Node& node) {
    // Must come before the components are dumped, or RectTransform could appear without its
    // registered name and fields. The recursive calls repeat it at no harm.
    RegisterEngineTypes();
    auto object = Json::JObject::New();
    object->Set("name", node.Name());
    object->Set("active", node.ActiveSelf());
    object->Set("activeInHierarchy", node.ActiveInHierarchy());
    object->Set("layer", node.Layer());
    object->Set("position", FieldToJson(node.LocalPosition()));
    object->Set("rotation", FieldToJson(node.LocalEulerAngles()));
    object->Set("scale", FieldToJson(node.LocalScale()));
    auto components = Json::JArray::New();
    for (int i = 0; i < node.ComponentCount(); ++i)
        components->Add(DumpComponent(*node.ComponentAt(i)));
    object->Set("components", components);
    auto children = Json::JArray::New();
    for (const Node* child : node.Children()) children->Add(DumpNode(*child));
    object->Set("children", children);
    return object;
}

}  // namespace Engine
