#pragma once
// The bridge's vocabulary: the stored device id's settings key and the host's event names.
#include <string_view>

namespace GameClient::Defines {

inline constexpr std::string_view SettingUDID = "UDID";
inline constexpr std::string_view LogoutEvent = "User.Logout";
inline constexpr std::string_view IAPUpdateEvent = "IAP.Update";
inline constexpr std::string_view IAPResultEvent = "IAP.Result";
inline constexpr std::string_view ConfigUpdateEvent = "Config.Update";
inline constexpr std::string_view ShareAssetsImage = "AssetImage";
inline constexpr std::string_view ShareMarketUrl = "MarketURL";

}  // namespace GameClient::Defines
