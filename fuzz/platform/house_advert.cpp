// A house advert's "data" and an "AdHideTime" setting as the services might send them: the advert
// reads from any object and writes its five members back, its cache folder stays below the
// advert-picture folder, and the hide window never throws (a setting that is no window hides
// nothing).
#include <cstdint>
#include <string>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/ads/AdShowTime.h"
#include "platform/ads/ZuvoAdInfo.h"

namespace {

using FuzzSupport::Require;
using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const JRef<JToken> parsed = JToken::OptParse(FuzzSupport::Text(data, size), {});
    if (!parsed) return 0;
    if (const JRef<JObject> object = parsed->GetObject()) {
        const GameClient::ZuvoAdInfo ad(*object);
        Require(ad.ToJson()->Count() == 5, "the advert writes its five members");
        Require(ad.texturePath.find("/ADImages/" + std::to_string(ad.ID)) != std::string::npos &&
                    ad.texturePath.find("..") == std::string::npos,
                "the picture folder is the advert's own");
    }
    if (const JRef<JArray> setting = parsed->GetArray()) {
        GameClient::AdShowTime window;
        for (int day = 0; day < 7; ++day) window.IsShow(setting, day, 12);
    }
    return 0;
}
