#include "engine/templates/TemplateReader.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/FieldJson.h"
#include "engine/templates/TemplateError.h"

namespace Engine {
namespace {

using Json::JArray;
using Json::JObject;
using Json::JRef;
using Json::JToken;

const std::set<std::string, std::less<>> NODE_KEYS = {
    "name", "id", "active", "layer", "position", "rotation", "scale", "components", "children"};
const std::set<std::string, std::less<>> COMPONENT_KEYS = {"type", "id", "fields"};

class Reader {
public:
    explicit Reader(const std::string& path) : path_(path) {}

    Template Read(std::string_view text) {
        JRef<JToken> document;
        try {
            document = JToken::Parse(text);
        } catch (const std::exception& e) {
            Fail("", std::string("not valid JSON: ") + e.what());
        }
        if (!document || !document->IsObject())
            Fail("", "a document is a node object or {\"roots\": [...]}");
        const JRef<JObject> top = document->AsObject();
        std::vector<JRef<JObject>> roots;
        if (top->Keys().size() == 1 && top->Keys().front() == "roots") {
            const JRef<JToken> list = (*top)["roots"];
            if (!list->IsArray() || list->Count() == 0)
                Fail("", "\"roots\" must be a list of nodes");
            const JRef<JArray> array = list->AsArray();
            for (const JRef<JToken>& root : *array) roots.push_back(NodeObject(root, "roots"));
        } else {
            roots.push_back(top);
        }
        for (const auto& root : roots) CollectIds(*root);
        for (const auto& root : roots) ReadNode(*root, -1, "");
        return Template(path_, std::move(nodes_), std::move(components_));
    }

private:
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw TemplateError("template \"" + path_ + "\"" + (where.empty() ? "" : " at " + where) +
                            ": " + what);
    }

    JRef<JObject> NodeObject(const JRef<JToken>& token, const std::string& where) const {
        if (!token->IsObject()) Fail(where, "a node must be an object");
        return token->AsObject();
    }

    void RecordId(const JObject& object, TemplateLink link, const std::string& where) {
        const JRef<JToken> id = object["id"];
        if (id->IsNone()) return;
        if (!id->IsString() || id->AsString().empty())
            Fail(where, "an id must be a non-empty text");
        if (!ids_.emplace(id->AsString(), link).second)
            Fail(where, "the id \"" + id->AsString() + "\" is used twice");
    }

    // Ids may be referred to before the place that defines them, so they are gathered first, in
    // the same depth-first order in which ReadNode numbers nodes and components.
    void CollectIds(const JObject& node) {
        RecordId(node, {TemplateLink::Target::Node, nodeCount_++},
                 "node " + node["name"]->OptString());
        // Handles held in locals: a range-for does not keep a temporary handle's array alive.
        const JRef<JArray> components = node["components"]->OptArray();
        for (const JRef<JToken>& component : *components)
            if (component->IsObject())
                RecordId(*component->AsObject(),
                         {TemplateLink::Target::Component, componentCount_++}, "a component");
        const JRef<JArray> children = node["children"]->OptArray();
        for (const JRef<JToken>& child : *children)
            if (child->IsObject()) CollectIds(*child->AsObject());
    }

    void ReadNode(const JObject& object, int parent, const std::string& parentPath) {
        const JRef<JToken> name = object["name"];
        if (!name->IsString())
            Fail(parentPath.empty() ? "a root" : parentPath, "a node needs a \"name\" text");
        const std::string where =
            parentPath.empty() ? name->AsString() : parentPath + "/" + name->AsString();
        for (const std::string& key : object.Keys())
            if (!NODE_KEYS.contains(key)) Fail(where, "unknown key \"" + key + "\"");

        TemplateNode node;
        node.name = name->AsString();
        node.parent = parent;
        node.active = Plain<bool>(object["active"], FieldKind::Bool, true, where + " \"active\"");
        node.layer = Plain<int>(object["layer"], FieldKind::Int, 0, where + " \"layer\"");
        node.position =
            Plain<Vector3>(object["position"], FieldKind::Vector3, {}, where + " \"position\"");
        node.euler =
            Plain<Vector3>(object["rotation"], FieldKind::Vector3, {}, where + " \"rotation\"");
        node.scale = Plain<Vector3>(object["scale"], FieldKind::Vector3, Vector3::One(),
                                    where + " \"scale\"");
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(std::move(node));

        const JRef<JArray> components = List(object["components"], where + " \"components\"");
        for (const JRef<JToken>& component : *components) ReadComponent(component, index, where);
        const JRef<JArray> children = List(object["children"], where + " \"children\"");
        for (const JRef<JToken>& child : *children)
            ReadNode(*NodeObject(child, where), index, where);
    }

    void ReadComponent(const JRef<JToken>& token, int node, const std::string& nodePath) {
        if (!token->IsObject()) Fail(nodePath, "a component must be an object");
        const JObject& object = *token->AsObject();
        const JRef<JToken> typeName = object["type"];
        if (!typeName->IsString()) Fail(nodePath, "a component needs a \"type\" text");
        const std::string where = nodePath + ", component " + typeName->AsString();
        for (const std::string& key : object.Keys())
            if (!COMPONENT_KEYS.contains(key)) Fail(where, "unknown key \"" + key + "\"");
        const TypeInfo* type = TypeRegistry::Find(typeName->AsString());
        if (!type) Fail(where, "no component type of that name is registered");
        if (!type->CanCreate()) Fail(where, "the type cannot be made from a template");

        TemplateComponent component{type, node, {}};
        const JRef<JToken> fields = object["fields"];
        if (!fields->IsNone() && !fields->IsObject()) Fail(where, "\"fields\" must be an object");
        if (fields->IsObject()) {
            const JObject& values = *fields->AsObject();
            for (const std::string& fieldName : values.Keys()) {
                const FieldInfo* field = type->FindField(fieldName);
                if (!field) Fail(where, "no field \"" + fieldName + "\"");
                component.fields.push_back({field, Value(*values[fieldName], field->type,
                                                         where + ", field \"" + fieldName + "\"")});
            }
        }
        components_.push_back(std::move(component));
    }

    TemplateValue Value(const JToken& token, const FieldType& type,
                        const std::string& where) const {
        if (type.kind == FieldKind::List) {
            if (!token.IsArray()) Fail(where, "expects a list");
            TemplateValue::List list;
            const JRef<JArray> elements = token.AsArray();
            for (const JRef<JToken>& element : *elements)
                list.push_back(Single(*element, type, where));
            return {std::move(list)};
        }
        return Single(token, type, where);
    }

    TemplateValue Single(const JToken& token, const FieldType& type,
                         const std::string& where) const {
        const FieldKind kind = type.ValueKind();
        if (kind != FieldKind::NodeRef && kind != FieldKind::ComponentRef) {
            try {
                return {PlainFieldFromJson(token, kind)};
            } catch (const std::invalid_argument& e) {
                Fail(where, e.what());
            }
        }
        if (token.IsNull()) return {TemplateLink{}};
        const JRef<JToken> id = token.IsObject() ? token["ref"] : JRef<JToken>();
        if (!id || !id->IsString() || token.Count() != 1)
            Fail(where, "a reference is {\"ref\": id} or null");
        const auto found = ids_.find(id->AsString());
        if (found == ids_.end()) Fail(where, "no id \"" + id->AsString() + "\" in this document");
        return {found->second};
    }

    template <typename T>
    T Plain(const JRef<JToken>& token, FieldKind kind, T fallback, const std::string& where) const {
        if (token->IsNone()) return fallback;
        try {
            return PlainFieldFromJson(*token, kind).As<T>();
        } catch (const std::invalid_argument& e) {
            Fail(where, e.what());
        }
    }

    JRef<JArray> List(const JRef<JToken>& token, const std::string& where) const {
        if (token->IsNone()) return JArray::New();
        if (!token->IsArray()) Fail(where, "expects a list");
        return token->AsArray();
    }

    const std::string& path_;
    std::map<std::string, TemplateLink, std::less<>> ids_;
    int nodeCount_ = 0;
    int componentCount_ = 0;
    std::vector<TemplateNode> nodes_;
    std::vector<TemplateComponent> components_;
};

}  // namespace

Template ReadTemplate(std::string_view text, const std::string& path) {
    RegisterEngineTypes();
    return Reader(path).Read(text);
}

}  // namespace Engine
