#pragma once
// What the three in-level offers share: the prices, the toast, going back one screen, the
// player's purse and the analytics reports.
#include <string>
#include <string_view>

#include "client/modules/GameModule.h"
#include "client/modules/ItemTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "platform/analytics/StatValue.h"
#include "ui_framework/stack/UIArgs.h"

namespace UI::Offers {

// The extra bottle costs the same in both bottle offers.
inline constexpr int BOTTLE_PRICE = GameClient::GameModule::BOTTLE_PRICE;

// Coins for one piece of undo, shuffle or auto-finish; the bottle is not sold as a prop here
// (std::invalid_argument).
int PropPrice(GameClient::PropItemType type);
// "Prop_Revoke", "Prop_Trans", "Prop_Magic", "Prop_Bottle": how analytics names the kinds.
std::string PropName(GameClient::PropItemType type);

// The game module of the running client; null without one.
GameClient::GameModule* Purse();

// Overlays the dimmer and the offer `prefab` with `args` on the launcher's stack.
void Open(const char* prefab, const KUI::UIArgs& args = {});
// The stack holding `screen` closes its top group.
void GoBack(const Engine::Component& screen);
// The same, for an answer that arrives later: only while the screen is still shown.
void GoBackIfShown(const Engine::Ref<Engine::Component>& screen);

// The extra bottle of this level, through the level screen (which also updates its bottle button
// and hints). False when none was added: no level screen, one already taken, or a full board.
bool AddExtraBottle();

// {"level": the current level}.
GameClient::StatParams LevelParameter();
// {"level": the current level, "Left": free extra bottles left once `spending` more are spent}.
GameClient::StatParams FreeBottleParameters(int spending = 0);

}  // namespace UI::Offers
