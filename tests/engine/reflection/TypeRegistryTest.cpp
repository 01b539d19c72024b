// The registry of component types, their fields, handlers and extensions.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"

namespace {

using Engine::FieldKind;
using Engine::FieldValue;
using Engine::Node;
using Engine::Ref;
using Engine::TypeRegistry;

// Angry is 5 and not the 1 it would get by default, so a conversion that used the position in
// place of the value would be noticed.
enum class Mood { Calm, Angry = 5 };

struct Target : Engine::Behaviour {};

// Has a field of each kind the tests look at, with some defaults that aren't zero, so that a value
// read back can be told from an unset one.
struct Widget : Engine::Behaviour {
    int count = 1;
    float speed = 0.5f;
    bool visible = true;
    std::string label = "ok";
    Engine::Color tint;
    Engine::Vector2 size{1, 2};
    Engine::Vector3 offset;
    Mood mood = Mood::Calm;
    Ref<Node> anchor;
    Ref<Target> target;
    std::vector<int> steps;
    std::vector<Ref<Target>> targets;
    int resets = 0;
    void Reset() { ++resets; }
};

struct FancyWidget : Widget {
    float glow = 0;
};

// Has no default constructor, so the registry can know the type but has no way to create one.
struct NeedsArgument : Engine::Component {
    explicit NeedsArgument(int) {}
};

struct Unregistered : Engine::Component {};

// A plain struct attached to a registered type, to show that an extension is stored and found
// again by its C++ type.
struct ShowBinder {
    int parameters = 0;
};

// Registering a name or type again throws, yet SetUp runs for each test. The static local makes
// the lambda run on the first call in the process and not on later ones.
void RegisterOnce() {
    static const bool done = [] {
        TypeRegistry::Register<Target>("Target");
        TypeRegistry::Register<Widget>("Widget")
            .Field("count", &Widget::count)
            .Field("speed", &Widget::speed)
            .Field("visible", &Widget::visible)
            .Field("label", &Widget::label)
            .Field("tint", &Widget::tint)
            .Field("size", &Widget::size)
            .Field("offset", &Widget::offset)
            .Field("mood", &Widget::mood)
            .Field("anchor", &Widget::anchor)
            .Field("target", &Widget::target)
            .Field("steps", &Widget::steps)
            .Field("targets", &Widget::targets)
            .Handler("Reset", &Widget::Reset)
            .Extend(ShowBinder{3});
        // Base links to the entry for Widget, which is registered just above, so its fields and
        // its handler needn't be listed again.
        TypeRegistry::Register<FancyWidget>("FancyWidget")
            .Base<Widget>()
            .Field("glow", &FancyWidget::glow);
        TypeRegistry::Register<NeedsArgument>("ArgumentOnly");
        Engine::RegisterEngineTypes();
        return true;
    }();
    (void)done;
}

class TypeRegistryTest : public testing::Test {
protected:
    void SetUp() override { RegisterOnce(); }
    // Must be declared before the node, whose initialiser creates it in this world.
    Engine::World world;
    Node* node = Node::Create("Node");
};

TEST_F(TypeRegistryTest, FieldsKeepTheirKindsInRegistrationOrder) {
    const auto* info = TypeRegistry::Find("Widget");
    ASSERT_NE(info, nullptr);
    std::vector<std::pair<std::string, FieldKind>> fields;
    // The names and kinds are copied into plain pairs, so one comparison covers the content, the
    // order and the count.
    for (const auto* field : info->Fields()) fields.emplace_back(field->name, field->type.kind);
    const std::vector<std::pair<std::string, FieldKind>> expected = {
        {"count", FieldKind::Int},      {"speed", FieldKind::Float},
        {"visible", FieldKind::Bool},   {"label", FieldKind::String},
        {"tint", FieldKind::Color},     {"size", FieldKind::Vector2},
        {"offset", FieldKind::Vector3}, {"mood", FieldKind::Enum},
        {"anchor", FieldKind::NodeRef}, {"target", FieldKind::ComponentRef},
        {"steps", FieldKind::List},     {"targets", FieldKind::List}};
    EXPECT_EQ(fields, expected);
    const auto* targets = info->FindField("targets");
    // List is the kind of the field itself, so what it holds is described separately: the element
    // kind and, for references, the component type they accept.
    EXPECT_EQ(targets->type.element, FieldKind::ComponentRef);
    EXPECT_EQ(targets->type.component, std::type_index(typeid(Target)));
}

TEST_F(TypeRegistryTest, ValuesGoInAndComeOutThroughTheFields) {
    auto* widget = node->AddComponent<Widget>();
    auto* target = node->AddComponent<Target>();
    const auto* info = TypeRegistry::Find(*widget);
    info->FindField("count")->set(*widget, 7);
    // An enum field takes its value as an integer, and 5 becomes Mood::Angry.
    info->FindField("mood")->set(*widget, 5);
    info->FindField("anchor")->set(*widget, Ref<Node>(node));
    // A component reference goes in as a Ref to the base Component, and the field turns it into a
    // Ref<Target> after checking the object's type.
    info->FindField("target")->set(*widget, Ref<Engine::Component>(target));
    info->FindField("steps")->set(*widget, FieldValue::List{1, 2, 3});
    // The second element is an empty reference. It is accepted and still counts, so the list ends
    // up with two entries.
    info->FindField("targets")->set(
        *widget, FieldValue::List{Ref<Engine::Component>(target), Ref<Engine::Component>()});

    EXPECT_EQ(widget->count, 7);
    EXPECT_EQ(widget->mood, Mood::Angry);
    EXPECT_EQ(widget->anchor.Get(), node);
    EXPECT_EQ(widget->target.Get(), target);
    EXPECT_EQ(widget->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(widget->targets.size(), 2u);
    EXPECT_EQ(info->FindField("label")->get(*widget).As<std::string>(), "ok");
    EXPECT_EQ(info->FindField("size")->get(*widget).As<Engine::Vector2>(), (Engine::Vector2{1, 2}));
    EXPECT_EQ(info->FindField("steps")->get(*widget).As<FieldValue::List>().size(), 3u);
}

TEST_F(TypeRegistryTest, WrongKindsAndWrongComponentTypesAreRefused) {
    auto* widget = node->AddComponent<Widget>();
    const auto* info = TypeRegistry::Find(*widget);
    // A float isn't rounded or cut to fit an int field; the kinds have to match.
    EXPECT_THROW(info->FindField("count")->set(*widget, 1.5f), std::invalid_argument);
    EXPECT_THROW(info->FindField("label")->set(*widget, 3), std::invalid_argument);
    // The widget is a component but not a Target, so the kind is right and the object's type is
    // what gets it refused.
    EXPECT_THROW(info->FindField("target")->set(*widget, Ref<Engine::Component>(widget)),
                 std::invalid_argument);
    // The first element would fit and the second doesn't, which shows that elements are checked
    // one by one and that a bad one refuses the list.
    EXPECT_THROW(info->FindField("steps")->set(*widget, FieldValue::List{1, "two"}),
                 std::invalid_argument);
    auto* other = node->AddComponent<Target>();
    // The field belongs to Widget, so an accessor given a different component must throw and not
    // read it as a Widget.
    EXPECT_THROW(info->FindField("count")->get(*other), std::invalid_argument);
    EXPECT_EQ(widget->count, 1);
}

TEST_F(TypeRegistryTest, ADerivedTypeHasItsBaseFieldsAndHandlersFirst) {
    const auto* info = TypeRegistry::Find("FancyWidget");
    // Base fields come first, so count leads, and glow, the one field FancyWidget adds, is last.
    const auto fields = info->Fields();
    EXPECT_EQ(fields.front()->name, "count");
    EXPECT_EQ(fields.back()->name, "glow");
    // The caller owns the created component, which is attached to no node here. The base's field
    // and handler work on it through the derived type's entry.
    auto created = info->Create();
    auto* fancy = dynamic_cast<FancyWidget*>(created.get());
    ASSERT_NE(fancy, nullptr);
    info->FindField("count")->set(*fancy, 9);
    info->FindHandler("Reset")->invoke(*fancy);
    EXPECT_EQ(fancy->count, 9);
    EXPECT_EQ(fancy->resets, 1);
    // An unknown handler name gives null and doesn't throw, so callers have to check the result.
    EXPECT_EQ(info->FindHandler("Missing"), nullptr);
}

TEST_F(TypeRegistryTest, ExtensionsAndCreationAreWhatWasRegistered) {
    EXPECT_EQ(TypeRegistry::Find("Widget")->Extension<ShowBinder>()->parameters, 3);
    // Asking for an extension that was never attached gives null as well.
    EXPECT_EQ(TypeRegistry::Find("Target")->Extension<ShowBinder>(), nullptr);
    EXPECT_FALSE(TypeRegistry::Find("ArgumentOnly")->CanCreate());
    // Create throws where CanCreate is false, so code that handles arbitrary types should ask
    // first.
    EXPECT_THROW(TypeRegistry::Find("ArgumentOnly")->Create(), std::logic_error);
}

TEST_F(TypeRegistryTest, NamesAreTakenOnceAndUnregisteredTypesReadByTheirCppName) {
    // The first call reuses a name with a new type, the second a registered type with a new name;
    // both are refused.
    EXPECT_THROW(TypeRegistry::Register<Unregistered>("Widget"), std::logic_error);
    EXPECT_THROW(TypeRegistry::Register<Widget>("Widget2"), std::logic_error);
    auto* plain = node->AddComponent<Unregistered>();
    // Also shows that the refused call above left no entry behind: the type still goes by its C++
    // name, without any namespace.
    EXPECT_EQ(TypeRegistry::NameOf(*plain), "Unregistered");
    EXPECT_EQ(TypeRegistry::NameOf(*node->AddComponent<Widget>()), "Widget");
}

TEST_F(TypeRegistryTest, TheRectTransformIsRegisteredThroughItsProperties) {
    auto* rect = node->AddComponent<Engine::RectTransform>();
    const auto* info = TypeRegistry::Find("RectTransform");
    // The value passes through the component's own setter, so the public getter must agree with
    // it. The pivot is read without being set and gives the default, the centre at (0.5, 0.5).
    info->FindField("sizeDelta")->set(*rect, Engine::Vector2{30, 40});
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{30, 40}));
    EXPECT_EQ(info->FindField("pivot")->get(*rect).As<Engine::Vector2>(),
              (Engine::Vector2{0.5f, 0.5f}));
}

}  // namespace
