// Greying a button and every picture on it, and bringing it back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui_framework/effects/UGUIGrey.h"

namespace {

TEST(UGUIGrey, DisablingAButtonGreysEveryImageBelowItAndEnablingRestoresThem) {
    Engine::World world;
    Engine::Node* root = Engine::Node::Create("Btn");
    auto* button = root->AddComponent<Engine::Button>();
    auto* background = root->AddComponent<Engine::UiImage>();
    Engine::Node* hiddenIcon = Engine::Node::Create("Icon", root);
    auto* icon = hiddenIcon->AddComponent<Engine::UiImage>();
    // Hidden before the button is greyed, so the search for images has to include inactive nodes
    // to reach this one.
    hiddenIcon->SetActive(false);
    auto* label = Engine::Node::Create("Label", root)->AddComponent<Engine::Text>();

    // The flag says whether the button is enabled: false greys it and stops it taking input, true
    // undoes both.
    UI::UGUIGrey::SetBtnDisableGrey(button, false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(UI::UGUIGrey::IsGrey(background));
    EXPECT_TRUE(UI::UGUIGrey::IsGrey(icon)) << "a hidden image reads grey when shown later";
    EXPECT_FALSE(UI::UGUIGrey::IsGrey(label)) << "labels keep their colour";

    // The icon is still hidden here, so restoring has to reach inactive nodes too, or it would
    // stay grey when shown.
    UI::UGUIGrey::SetBtnDisableGrey(button, true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(UI::UGUIGrey::IsGrey(background));
    EXPECT_FALSE(UI::UGUIGrey::IsGrey(icon));
}

}  // namespace
