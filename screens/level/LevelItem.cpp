/*
 * Draws one level of the list and starts that level when tapped. UpdateCell takes the record from
 * the list and sets the stars, then Refresh compares the level with the level module's progress to
 * set the lock and the marks. A tap checks the lock again, closes the list, makes the level the
 * current one and hands over to the installed LevelStarter.
 */
#include "screens/level/LevelItem.h"

#include <string>

#include "client/Client.h"
#include "client/modules/LevelModule.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/level/LevelStarter.h"

namespace UI {

namespace {

GameClient::LevelModule& Levels() { return *GameClient::Client::Ins()->Level; }

void Show(const Engine::Ref<Engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void LevelItem::UpdateCell(SimpleViewHolder&, const std::any& item) {
    // Throws std::bad_any_cast unless the entry holds exactly this pointer type, as LevelBoard's
    // list does.
    Info = std::any_cast<Game::LevelInfoData*>(item);
    level = Info->LevelIndex;
    // With StarsCount 2, stars 0 and 1 are shown and any later one is hidden.
    for (std::size_t i = 0; i < goStars.size(); ++i)
        Show(goStars[i], static_cast<int>(i) < Info->StarsCount);
    Refresh();
}

void LevelItem::Refresh() {
    const GameClient::LevelModule& levels = Levels();
    // The highest unlocked level is itself playable: with 7 unlocked, level 7 is open and level 8
    // locked.
    const bool locked = levels.UnlockedLevel() < level;
    const bool current = level == levels.NowLevel();
    if (txtLevel) {
        txtLevel->SetText(std::to_string(level));
        txtLevel->SetColor(current ? CURRENT_COLOR : OTHER_COLOR);
    }
    Show(lockImg, locked);
    Show(starsParent, !locked);
    Show(circleImg, current);
    Show(nowImg, current);
    Show(currentTImg, current);
}

void LevelItem::OnPointerClick(const Engine::PointerEventData&) {
    GameClient::LevelModule& levels = Levels();
    // A cell that was never bound has no record, and its level 0 would pass the lock test.
    if (!Info || level > levels.UnlockedLevel()) return;
    auto* stack = GetNode()->GetComponentInParent<KUI::UIMod>(true);
    if (!stack) {
        Engine::Log::Error("[LevelItem] level " + std::to_string(level) +
                           " tapped outside a screen stack");
        return;
    }
    stack->Back(false);
    // Must come before StartLevel, which takes no level number and plays the module's NowLevel.
    levels.SetNowLevel(level);
    if (LevelStarter* starter = LevelStarter::Installed()) {
        starter->StartLevel(*stack);
    } else {
        Engine::Log::Warning("[LevelItem] no level screen to start level " + std::to_string(level));
    }
}

void LevelItem::Register() {
    Engine::TypeRegistry::Register<LevelItem>("LevelItem")
        .Field("txtLevel", &LevelItem::txtLevel)
        .Field("lockImg", &LevelItem::lockImg)
        .Field("currentTImg", &LevelItem::currentTImg)
        .Field("circleImg", &LevelItem::circleImg)
        .Field("nowImg", &LevelItem::nowImg)
        .Field("starsParent", &LevelItem::starsParent)
        .Field("goStars", &LevelItem::goStars);
}

}  // namespace UI
