#include "engine/templates/Instantiate.h"

#include "engine/core/World.h"
#include "engine/templates/TemplateError.h"

namespace Engine {
namespace {

// The new copies, by the template's positions.
struct Copies {
    std::vector<Node*> nodes;
    std::vector<Component*> components;
};

Component* FirstAccepted(const Node& node, const FieldType& type) {
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (type.accepts(*node.ComponentAt(i))) return node.ComponentAt(i);
    return nullptr;
}

FieldValue Wire(const TemplateLink& link, const FieldType& type, const Copies& copies) {
    const bool wantsNode = type.ValueKind() == FieldKind::NodeRef;
    switch (link.target) {
        case TemplateLink::Target::None:
            return wantsNode ? FieldValue(Ref<Node>()) : FieldValue(Ref<Component>());
        case TemplateLink::Target::Node: {
            Node* node = copies.nodes[link.index];
            if (wantsNode) return Ref<Node>(node);
            // A reference to a node fills a component field with the node's component of that type.
            Component* component = FirstAccepted(*node, type);
            if (!component)
                throw TemplateError(node->Describe() +
                                    " has no component of the referring field's type");
            return Ref<Component>(component);
        }
        case TemplateLink::Target::Component: {
            Component* component = copies.components[link.index];
            if (wantsNode) return Ref<Node>(component->GetNode());
            return Ref<Component>(component);
        }
    }
    return {};
}

FieldValue Resolve(const TemplateValue& value, const FieldType& type, const Copies& copies) {
    if (const auto* plain = std::get_if<FieldValue>(&value.value)) return *plain;
    if (const auto* link = std::get_if<TemplateLink>(&value.value))
        return Wire(*link, type, copies);
    FieldValue::List list;
    for (const TemplateValue& element : std::get<TemplateValue::List>(value.value))
        list.push_back(Resolve(element, type, copies));
    return list;
}

void Build(const Template& source, Node* parent, Copies& copies) {
    const auto& nodes = source.Nodes();
    copies.nodes.reserve(nodes.size());
    for (const TemplateNode& description : nodes) {
        Node* node = Node::Create(
            description.name, description.parent < 0 ? parent : copies.nodes[description.parent]);
        // Roots wait inactive until the whole tree is built; below them, nothing can run yet.
        node->SetActive(description.parent >= 0 && description.active);
        node->SetLayer(description.layer);
        node->SetLocalPosition(description.position);
        node->SetLocalEulerAngles(description.euler);
        node->SetLocalScale(description.scale);
        copies.nodes.push_back(node);
    }
    copies.components.reserve(source.Components().size());
    for (const TemplateComponent& description : source.Components())
        copies.components.push_back(
            copies.nodes[description.node]->AttachComponent(description.type->Create()));
    for (std::size_t i = 0; i < source.Components().size(); ++i) {
        const TemplateComponent& description = source.Components()[i];
        for (const TemplateField& field : description.fields) {
            try {
                field.field->set(*copies.components[i],
                                 Resolve(field.value, field.field->type, copies));
            } catch (const std::exception& e) {
                throw TemplateError("template \"" + source.Path() + "\": field \"" +
                                    field.field->name + "\" of " + description.type->Name() + ": " +
                                    e.what());
            }
        }
    }
}

std::vector<Node*> Make(const Template& source, Node* parent, bool active) {
    Copies copies;
    try {
        Build(source, parent, copies);
    } catch (...) {
        for (std::size_t i = 0; i < copies.nodes.size(); ++i)
            if (source.Nodes()[i].parent < 0) Destroy(copies.nodes[i]);
        throw;
    }
    std::vector<Node*> roots;
    for (std::size_t i = 0; i < copies.nodes.size(); ++i) {
        if (source.Nodes()[i].parent >= 0) continue;
        roots.push_back(copies.nodes[i]);
        copies.nodes[i]->SetActive(active && source.Nodes()[i].active);
    }
    return roots;
}

}  // namespace

Node* Instantiate(const Template& source, Node* parent, bool active) {
    if (source.RootCount() != 1)
        throw TemplateError("template \"" + source.Path() + "\" has " +
                            std::to_string(source.RootCount()) +
                            " roots; instantiate its roots instead");
    return Make(source, parent, active).front();
}

std::vector<Node*> InstantiateRoots(const Template& source, Node* parent) {
    return Make(source, parent, true);
}

}  // namespace Engine
