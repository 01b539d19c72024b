#pragma once
// The house adverts the stand-in hands out and the rewards claimed for them, kept in its data
// folder:
//   "house-ads.json"  the adverts, one JSON object each ({"id", "type", "url", "img"}; an "img"
//                     starting with "/" is an address of this service); when missing, one advert
//                     whose picture the service draws itself;
//   "ad-rewards.json" {device id: [advert ids claimed]}: a reward is claimed once per device.
// Handler threads share it.
#include <filesystem>
#include <mutex>
#include <string>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace Service {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

class HouseAdBook {
public:
    static constexpr const char* PICTURE_PATH = "/adv/picture.png";

    explicit HouseAdBook(std::filesystem::path folder);

    // The next advert for this device, each in turn, with "rewarded" for this device and a
    // picture address of this service made whole with `serviceUrl`; absent when there is none.
    JRef<JObject> Next(const std::string& udid, const std::string& serviceUrl);
    // False when the advert is unknown or this device claimed its reward already.
    bool Claim(const std::string& udid, int advertId);

    // The picture of the default advert: a PNG the service draws.
    static const std::string& Picture();

private:
    JRef<JArray> Adverts() const;
    bool Claimed(const std::string& udid, int advertId) const;

    mutable std::mutex mutex_;
    std::filesystem::path folder_;
    JRef<JObject> rewards_;
    int served_ = 0;
};

}  // namespace Service
