#pragma once
// A template as prepared from its document, ready to be instantiated many times: the nodes in
// depth-first order, the components in the same order, and every field value converted up front.
// References to nodes and components of the same document are kept as positions in those lists
// and wired when an instance is made. A scene is a template with several roots.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

// A reference inside the document: the n-th node or component of the template, or none.
struct TemplateLink {
    enum class Target { None, Node, Component };
    Target target = Target::None;
    int index = -1;
};

struct TemplateValue {
    using List = std::vector<TemplateValue>;
    std::variant<FieldValue, TemplateLink, List> value;
};

struct TemplateField {
    const FieldInfo* field = nullptr;
    TemplateValue value;
};

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    int node = 0;
    std::vector<TemplateField> fields;
};

struct TemplateNode {
    std::string name;
    int parent = -1;  // -1 for a root
    bool active = true;
    int layer = 0;
    Vector3 position;
    Vector3 euler;
    Vector3 scale = Vector3::One();
};

class Template {
public:
    Template(std::string path, std::vector<TemplateNode> nodes,
             std::vector<TemplateComponent> components)
        : path_(std::move(path)), nodes_(std::move(nodes)), components_(std::move(components)) {}

    // The resolved path it was read from; templates are cached by it.
    const std::string& Path() const { return path_; }
    // The first root's name, which is what an instance is called.
    const std::string& Name() const { return nodes_.front().name; }
    int RootCount() const;

    const std::vector<TemplateNode>& Nodes() const { return nodes_; }
    const std::vector<TemplateComponent>& Components() const { return components_; }

private:
    std::string path_;
    std::vector<TemplateNode> nodes_;
    std::vector<TemplateComponent> components_;
};

}  // namespace Engine
