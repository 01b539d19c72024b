/*
 * Fills a scroller with the level records and closes itself through the screen stack it sits on.
 * The back button and the back key share one path, GoBack, and the list is built anew on each
 * showing.
 */
#include "screens/level/LevelBoard.h"

#include <any>
#include <memory>
#include <vector>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/modules/LevelModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/level/LevelItem.h"
#include "ui_framework/focus/FocusTypes.h"
#include "ui_framework/scroll/ScrollTypes.h"

namespace UI {

KUI::UIGroupRef LevelBoard::Show(KUI::UIMod& stack) { return stack.Cover({"UI/LevelBoard"}); }

void LevelBoard::OnCreated() {
    if (!btnBack) return;
    btnBack->onClick.AddListener([this] { GoBack(); });
}

void LevelBoard::GoBack() {
    if (auto* stack = GetNode()->GetComponentInParent<KUI::UIMod>(true)) stack->Back(false);
}

bool LevelBoard::OnBackKey() {
    GoBack();
    return true;
}

void LevelBoard::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    GameClient::Utility::Ads_ShowBanner();
    GameClient::LevelModule& levels = *GameClient::Client::Ins()->Level;
    auto list = std::make_shared<std::vector<std::any>>();
    // The cells cast each entry back to exactly Game::LevelInfoData*, so the pointer type stored
    // here must not change, not even to a const one.
    for (Game::LevelInfoData* info : levels.GetLevelInfos()) list->emplace_back(info);
    scrollerLevel->SetDatas(std::move(list));
    // Levels count from 1 and list entries from 0: level 12 scrolls to entry 11.
    scrollerLevel->ScrollTo(levels.NowLevel() - 1);
}

void LevelBoard::Register() {
    // A static initialiser runs once, so repeated calls register the types a single time.
    static const bool registered = [] {
        RegisterScrollTypes();
        KPlugin::Focus::RegisterFocusTypes();
        LevelItem::Register();
        Engine::TypeRegistry::Register<LevelBoard>("LevelBoard")
            .Field("btnBack", &LevelBoard::btnBack)
            .Field("scrollerLevel", &LevelBoard::scrollerLevel);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
