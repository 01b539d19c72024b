#pragma once
// The kinds of goods the player holds, shared by the modules and the screens.
#include <string>

namespace GameClient {

enum class CurrencyType { None = 0, Coin = 1, Diamond = 2, Ads = 3, VIP = 4, Item = 5 };

// Undo, shuffle, auto-finish and the extra bottle.
enum class PropItemType { Prop_Revoke = 0, Prop_Trans = 1, Prop_Magic = 2, Prop_Bottle = 3 };

// The name as written above ("Prop_Magic"); the number for a value outside the list.
std::string EnumName(PropItemType type);

}  // namespace GameClient
