/*
 * Steers the tutorial finger by a step count. A ball hint opens a new step, the bottle hint that
 * follows belongs to the same step, and reaching the target step hides the finger. Targets come
 * from the game manager, and when it has none the finger is hidden too, so it does not point at an
 * outdated place. Opening and closing go through the launcher's screen stack.
 */
#include "screens/level/guide/GuideBoard.h"

#include "client/Utility.h"
#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/manager/GameManager.h"
#include "screens/home/ModMenu.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "ui_framework/stack/UIShowArgs.h"

namespace UI {

using KPlugin::Localization::LocalizedUtil;
namespace LString = KPlugin::Localization::LString;

bool GuideBoard::Show(int level) {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        Engine::Log::Error("[GuideBoard] there is no screen stack to show the tutorial of level " +
                           std::to_string(level) + " on");
        return false;
    }
    return menu->Overlay({PrefabName}, {level}) != nullptr;
}

void GuideBoard::Close() {
    GuideBoard* board = Ins();
    ModMenu* menu = ModMenu::Ins();
    if (!board || !menu) return;
    // Going back closes whatever is on top; when a dialog sits over the tutorial, that dialog
    // is the player's and stays.
    const auto& pages = menu->Pages();
    // The top screen is the last item of the last group of the last page; the tutorial is on top
    // when that item's instance is this board's own node.
    const bool onTop =
        !pages.empty() && !pages.back().Groups.empty() &&
        pages.back().Groups.back()->Items().back().Instance.Get() == board->GetNode();
    if (!onTop) {
        Engine::Log::Warning("[GuideBoard] the tutorial is not the top screen; it is left open");
        return;
    }
    menu->Back(false);
}

void GuideBoard::OnUIShowArgs(int level) { ResumeGuide(level); }

void GuideBoard::ResumeGuide(int level) {
    step = 0;
    Level = level;
    // Level 1 gives 2: the first ball hint raises the step to 1 and shows, the second reaches 2
    // and hides the finger. Level 2 gives 3, hence two hinted moves.
    targetStep = level + 1;
    StartGuideBall();
}

void GuideBoard::StartGuideBall() {
    ++step;
    if (step >= targetStep) {
        SetFingerShown(false);
        return;
    }
    if (tipText) {
        // Levels other than 1 and 2 keep the text already there.
        if (Level == 2)
            tipText->SetText(LocalizedUtil::T(LString::GUIDEBOARD_STARTGUIDEBALL_1));
        else if (Level == 1)
            tipText->SetText(LocalizedUtil::T(LString::GUIDEBOARD_STARTGUIDEBALL));
    }
    const Game::GameManager* manager = Game::GameManager::Ins();
    const Engine::Node* target = manager ? manager->GetGuideBallTarget() : nullptr;
    SetFingerShown(target != nullptr);
    if (target) RefreshGuide(*target);
}

void GuideBoard::StartGuideBottle() {
    const Game::GameManager* manager = Game::GameManager::Ins();
    // The step is not advanced here, as the bottle completes the move the ball began. Once the
    // target step is reached the manager is not asked.
    const Engine::Node* target =
        step < targetStep && manager ? manager->GetGuideBattleTarget() : nullptr;
    SetFingerShown(target != nullptr);
    if (target) RefreshGuide(*target);
}

void GuideBoard::RefreshGuide(const Engine::Node& target) {
    if (!fingerParent) return;
    fingerParent->SetWorldPosition(target.WorldPosition() +
                                   Engine::Vector3{FINGER_OFFSET_X, FINGER_OFFSET_Y, 0});
}

void GuideBoard::OnUIResume(bool fromCover) {
    KUI::SingleUiBehaviour<GuideBoard>::OnUIResume(fromCover);
    GameClient::Utility::Ads_HideBanner();
    // Over its level screen the tutorial stands for it: a win dialog that waited opens now.
    GameWinDialog::ShowIfDue();
}

void GuideBoard::SetFingerShown(bool shown) {
    if (guideFinger) guideFinger->SetActive(shown);
}

void GuideBoard::Register() {
    Engine::TypeRegistry::Register<GuideBoard>("GuideBoard")
        .Field("guideFinger", &GuideBoard::guideFinger)
        .Field("fingerParent", &GuideBoard::fingerParent)
        .Field("tipText", &GuideBoard::tipText)
        .Extend(KUI::BindShowArgs(&GuideBoard::OnUIShowArgs));
}

}  // namespace UI
