/*
 * Gives the offer dialogs their prices, navigation, extra bottle and report parameters. Nothing is
 * stored here: the game manager, the board and the game module are looked up at the time of the
 * call, and a null one is tested for before use.
 */
#include "screens/level/offers/OfferSupport.h"

#include <stdexcept>
#include <string>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "screens/common/DialogStack.h"
#include "screens/level/board/GameBoard.h"
#include "screens/tips/CommonTip.h"
#include "ui_framework/stack/UIMod.h"

namespace UI::Offers {

int PropPrice(GameClient::PropItemType type) {
    switch (type) {
        case GameClient::PropItemType::Prop_Revoke:
            return GameClient::GameModule::PROP_REVOKE_COST;
        case GameClient::PropItemType::Prop_Trans:
            return GameClient::GameModule::PROP_TRANS_COST;
        case GameClient::PropItemType::Prop_Magic:
            return GameClient::GameModule::PROP_MAGIC_COST;
        // Listed without a price, so it leaves the switch and ends in the throw, as a value
        // outside the enum would.
        case GameClient::PropItemType::Prop_Bottle:
            break;
    }
    throw std::invalid_argument("the prop offer sells no " + PropName(type));
}

std::string PropName(GameClient::PropItemType type) { return GameClient::EnumName(type); }

GameClient::GameModule* Purse() { return Game::Modules::Game(); }

void Open(const char* prefab, const KUI::UIArgs& args) { DialogStack::Overlay(prefab, args); }

void GoBack(const Engine::Component& screen) {
    if (auto* stack = screen.GetNode()->GetComponentInParent<KUI::UIMod>(true)) stack->Back(false);
}

void GoBackIfShown(const Engine::Ref<Engine::Component>& screen) {
    // An empty reference ends the test before the node is touched.
    if (screen && screen->GetNode()->ActiveInHierarchy()) GoBack(*screen);
}

bool AddExtraBottle() {
    Game::GameManager* manager = Game::GameManager::Ins();
    GameBoard* board = GameBoard::Ins();
    // Besides refusing a second bottle, this makes sure isGet is false before AddBottle runs, so
    // that reading it afterwards tells the outcome of this call alone.
    if (!manager || manager->isGet) return false;
    if (!board) {
        Engine::Log::Warning("[Offers] no level screen to add the extra bottle to");
        return false;
    }
    board->AddBottle();
    return manager->isGet;
}

GameClient::StatParams LevelParameter() {
    return {{"level", static_cast<double>(Game::Modules::NowLevel())}};
}

GameClient::StatParams FreeBottleParameters(int spending) {
    GameClient::StatParams parameters = LevelParameter();
    const GameClient::GameModule* purse = Purse();
    // Only the reported number is lowered, not the purse: 3 free bottles with a spending of 1
    // report 2. Without a game module it is 0.
    parameters.emplace_back("Left",
                            static_cast<double>(purse ? purse->FreeCellNums() - spending : 0));
    return parameters;
}

}  // namespace UI::Offers
