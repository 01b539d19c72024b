/*
 * Holds the table that turns a logical call name into the number the host knows, and searches it
 * from the front. The table is constant data, so the span handed out stays valid for the whole
 * run.
 */
#include "platform/NativeFuncs.h"

#include <array>

namespace GameClient {
namespace {

// The size must follow the entries: a larger one would leave blank entries with number 0 at the
// end.
constexpr std::array<NativeFunc, 45> funcIdMap{{
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
    {"savePhoto", 44},
    {"checkCloudArchive", 45},
    {"uploadCloudArchive", 46},
    {"downloadCloudArchive", 47},
    {"updateAdsConfig", 48},
}};

}  // namespace

std::span<const NativeFunc> NativeFuncs() { return funcIdMap; }

// The result is optional because 0 is a real number here ("ins"), so test for a value, not for
// zero.
std::optional<std::int32_t> FindNativeFunc(std::string_view name) {
    for (const NativeFunc& func : funcIdMap) {
        if (func.name == name) return func.number;
    }
    return std::nullopt;
}

}  // namespace GameClient
