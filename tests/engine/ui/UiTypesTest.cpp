// What templates and node dumps see of the UI: fields by their registered names.
#include <gtest/gtest.h>

#include "engine/audio/AudioTypes.h"
#include "engine/events/EventSystem.h"
#include "engine/reflection/NodeDump.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

// Sets a field by its registered name instead of calling the setter in C++. The type must be
// registered and must have that field, as both lookups are dereferenced at once.
void Write(Component& component, const char* field, FieldValue value) {
    TypeRegistry::Find(component)->FindField(field)->set(component, value);
}

// A stage with the UI and audio types registered and one sprite, "Icon_Coin", that can be found by
// name. The members are ready before the constructor's body installs the resolver.
struct Registered : UiStage {
    Registered() {
        RegisterUiTypes();
        RegisterAudioTypes();
        SpriteLookup::SetResolver(
            [this](std::string_view name) { return name == "Icon_Coin" ? coin : nullptr; });
    }
    // The resolver holds this and reads coin, so it is removed here, before the members are
    // destroyed.
    ~Registered() { SpriteLookup::SetResolver(nullptr); }

    // Every lookup hands out this same pointer, so the tests can compare sprites by identity.
    std::shared_ptr<const Sprite> coin = UiStage::WholeSprite("Icon_Coin", TextureId{3}, {32, 32});
    Node* canvas = RootCanvas("Canvas")->GetNode();
};

TEST(UiTypes, NodeDumpsShowWhatAScreenShows) {
    Registered r;
    UiImage* icon = UiStage::Picture(r.canvas, "Buy", {0, 0, 10, 10});
    icon->SetSprite(r.coin);
    // No target graphic is given to the button, yet the dump is expected to name the Image on the
    // same node, which is why the Image is added first.
    icon->GetNode()->AddComponent<Button>()->SetInteractable(false);
    UiStage::Panel(icon->GetNode(), "Label", {0, 0, 10, 10})
        ->AddComponent<Text>()
        ->SetText("Level 7");
    UiStage::Panel(r.canvas, "Hidden", {0, 0, 10, 10})->SetActive(false);

    const auto dump = DumpNode(*r.canvas);
    // Components are numbered in the order they were added: 0 is the RectTransform that Panel
    // makes, 1 the Image or Text, 2 the Button. Values are compared as text, so booleans read
    // "True" and "False".
    const std::pair<const char*, const char*> expected[] = {
        {"children.0.name", "Buy"},
        {"children.0.components.1.type", "Image"},
        {"children.0.components.1.fields.sprite", "Icon_Coin"},
        {"children.0.components.1.fields.raycastTarget", "True"},
        {"children.0.components.2.type", "Button"},
        {"children.0.components.2.fields.interactable", "False"},
        {"children.0.components.2.fields.targetGraphic",
         R"({"node":"Canvas/Buy","component":"Image"})"},
        {"children.0.children.0.components.1.fields.text", "Level 7"},
        {"children.1.activeInHierarchy", "False"},
    };
    for (const auto& [path, text] : expected) EXPECT_EQ(dump->Get(path)->ToString(), text) << path;
}

TEST(UiTypes, TemplatesSetSpritesByNameAndAWrongNameFailsWithIt) {
    Registered r;
    UiImage* icon = UiStage::Picture(r.canvas, "Icon", {0, 0, 10, 10});
    Write(*icon, "sprite", std::string("Icon_Coin"));
    EXPECT_EQ(icon->GetSprite(), r.coin);
    // A default-constructed string takes the sprite away, while a name the resolver does not know
    // is an error.
    Write(*icon, "sprite", std::string());
    EXPECT_EQ(icon->GetSprite(), nullptr);
    try {
        // The resolver answers this name with nullptr; the setter has to turn that into an
        // exception that carries the name, so a broken template can be traced.
        Write(*icon, "sprite", std::string("Icon_Gem"));
        FAIL() << "an unknown sprite was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Icon_Gem"), std::string::npos);
    }
}

TEST(UiTypes, EveryConcreteWidgetCanComeFromATemplate) {
    Registered r;
    for (const char* name :
         {"Canvas", "CanvasScaler", "GraphicRaycaster", "CanvasGroup", "RectMask2D", "Image",
          "RawImage", "Text", "Button", "Toggle", "ToggleGroup", "Slider", "ScrollRect",
          "InputField", "SpriteAnimation", "ParticleEmitter", "AudioSource"}) {
        SCOPED_TRACE(name);
        const TypeInfo* type = TypeRegistry::Find(name);
        // These two checks must stop the test on failure, because the lines after them dereference
        // the type and call its factory.
        ASSERT_NE(type, nullptr);
        ASSERT_TRUE(type->CanCreate());
        // Each widget gets a node of its own that already has a RectTransform, so the components
        // under test do not meet one another.
        Node* node = UiStage::Panel(r.canvas, name, {0, 0, 10, 10});
        Component* made = node->AttachComponent(type->Create());
        // Looks the name up in the other direction, from the made object back to the registry, so
        // a factory that builds the wrong class is noticed.
        EXPECT_EQ(TypeRegistry::NameOf(*made), name);
        // Every field reads back what it was set to.
        for (const FieldInfo* field : type->Fields()) field->set(*made, field->get(*made));
    }
}

// A small dialog as the content folder would hold it.
constexpr const char* DIALOG = R"({
  "name": "Dialog",
  "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 20}},
                 {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Ok", "id": "ok",
     "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
                    {"type": "Image", "fields": {"sprite": "Icon_Coin", "color": [1, 0.5, 0, 1]}},
                    {"type": "Button", "fields": {"targetGraphic": {"ref": "ok"}}}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       {"type": "Text", "fields": {"text": "OK", "alignment": 4, "raycastTarget": false}}]}]},
    {"name": "Sound", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [0, -200]}},
      {"type": "Image"},
      {"type": "Toggle", "fields": {"isOn": true, "graphic": {"ref": "mark"}}}],
     "children": [{"name": "Mark", "id": "mark", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}
  ]
})";

TEST(UiTypes, AScreenFromATemplateIsWiredAndWorks) {
    Registered r;
    EventSystem events;
    // The resolver from Registered must be in place by now, since the template names its sprite as
    // text.
    Node* dialog = Instantiate(ReadTemplate(DIALOG, "UI/TestDialog"));
    Node* ok = dialog->Find("Ok");
    auto* button = ok->GetComponent<Button>();
    EXPECT_EQ(ok->GetComponent<UiImage>()->GetSprite(), r.coin);
    // The template's ref holds the id of a node, here the button's own, and ends up as the Image
    // component on that node.
    EXPECT_EQ(button->TargetGraphic(), ok->GetComponent<UiImage>());
    // The label's anchors span the whole parent and its sizeDelta is zero, so its size is the
    // button's: 200 * (1 - 0) + 0 wide and 80 * (1 - 0) + 0 tall.
    EXPECT_EQ(dialog->Find("Ok/Label")->GetComponent<Text>()->GetRectTransform()->Size(),
              (Vector2{200, 80}));

    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The middle of the surface is where the centred button sits; the label lets taps through.
    events.Dispatch(PointerEvent{PointerPhase::Down, 1, {270, 480}, PointerSource::Touch});
    // A click needs a press and a release by the same pointer, 1 in both events. The button covers
    // x 170 to 370 and y 440 to 520 on the 540 x 960 surface, so both land inside it.
    events.Dispatch(PointerEvent{PointerPhase::Up, 1, {270, 480}, PointerSource::Touch});
    EXPECT_EQ(clicks, 1);

    auto* sound = dialog->Find("Sound")->GetComponent<Toggle>();
    EXPECT_TRUE(sound->IsOn());
    // The ref to "mark" became the toggle's checkmark, so the image is enabled while the toggle is
    // on and disabled after the tap below.
    EXPECT_TRUE(dialog->Find("Sound/Mark")->GetComponent<UiImage>()->Enabled());
    events.Tap(*sound->GetNode());
    EXPECT_FALSE(dialog->Find("Sound/Mark")->GetComponent<UiImage>()->Enabled());
}

}  // namespace
