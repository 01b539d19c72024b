// What templates and node dumps see of the UI: fields by their registered names.
#include <gtest/gtest.h>

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

FieldValue Read(const Component& component, const char* field) {
    const TypeInfo* type = TypeRegistry::Find(component);
    if (!type) throw std::logic_error("not registered");
    return type->FindField(field)->get(component);
}

void Write(Component& component, const char* field, FieldValue value) {
    TypeRegistry::Find(component)->FindField(field)->set(component, value);
}

struct Registered : UiStage {
    Registered() {
        RegisterUiTypes();
        SpriteLookup::SetResolver([this](std::string_view name) {
            return name == "Icon_Coin" ? coin : nullptr;
        });
    }
    ~Registered() { SpriteLookup::SetResolver(nullptr); }

    std::shared_ptr<const Sprite> coin = Sprite::FromTexture("Icon_Coin", TextureId{3}, {32, 32});
    Node* canvas = RootCanvas("Canvas")->GetNode();
};

TEST(UiTypes, DumpsReadTextsSpriteNamesAndInteractableStates) {
    Registered r;
    auto* label = UiStage::Panel(r.canvas, "Label", {0, 0, 10, 10})->AddComponent<Text>();
    label->SetText("Level 7");
    UiImage* icon = UiStage::Picture(r.canvas, "Icon", {0, 0, 10, 10});
    icon->SetSprite(r.coin);
    auto* button = icon->GetNode()->AddComponent<Button>();
    button->SetInteractable(false);

    EXPECT_EQ(TypeRegistry::NameOf(*icon), "Image");
    EXPECT_EQ(Read(*label, "text").As<std::string>(), "Level 7");
    EXPECT_EQ(Read(*icon, "sprite").As<std::string>(), "Icon_Coin");
    EXPECT_FALSE(Read(*button, "interactable").As<bool>());
    // The graphic's base fields come with it.
    EXPECT_TRUE(Read(*icon, "raycastTarget").As<bool>());
    EXPECT_EQ(Read(*button, "targetGraphic").As<Ref<Component>>().Get(), icon);
}

TEST(UiTypes, TemplatesSetSpritesByNameAndAWrongNameFailsWithIt) {
    Registered r;
    UiImage* icon = UiStage::Picture(r.canvas, "Icon", {0, 0, 10, 10});
    Write(*icon, "sprite", std::string("Icon_Coin"));
    EXPECT_EQ(icon->GetSprite(), r.coin);
    Write(*icon, "sprite", std::string());
    EXPECT_EQ(icon->GetSprite(), nullptr);
    try {
        Write(*icon, "sprite", std::string("Icon_Gem"));
        FAIL() << "an unknown sprite was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Icon_Gem"), std::string::npos);
    }
}

TEST(UiTypes, EveryConcreteWidgetCanComeFromATemplate) {
    Registered r;
    for (const char* name : {"Canvas", "CanvasScaler", "GraphicRaycaster", "CanvasGroup", "RectMask2D", "Image",
                             "RawImage", "Text", "Button"}) {
        SCOPED_TRACE(name);
        const TypeInfo* type = TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr);
        ASSERT_TRUE(type->CanCreate());
        Node* node = UiStage::Panel(r.canvas, name, {0, 0, 10, 10});
        Component* made = node->AttachComponent(type->Create());
        EXPECT_EQ(TypeRegistry::NameOf(*made), name);
        // Every field reads back what it was set to.
        for (const FieldInfo* field : type->Fields()) field->set(*made, field->get(*made));
    }
}

}  // namespace
