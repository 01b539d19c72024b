#pragma once
// The house-advert fetcher: asks the maker's advert service for one advert at a time and keeps the
// current one. Requests are form posts on the request pump (so a service that never answers ends
// with its time-out) to the service's base address, the one the account service uses too; the
// answer is {"code": 1 for success, "msg", "data"}.
#include <functional>
#include <memory>
#include <string>

#include "engine/web/WebForm.h"
#include "foundation/json/JToken.h"
#include "platform/ads/AdShowTime.h"
#include "platform/ads/ZuvoAdInfo.h"

namespace GameClient {

using KPlugin::Data::Json::JToken;

// (success, the answer's "data", error text): the error is empty on success.
using ZuvoApiHandler =
    std::function<void(bool success, const JRef<JToken>& data, const std::string& error)>;
using ZuvoAdHandler = std::function<void(bool success, const std::shared_ptr<ZuvoAdInfo>& ad,
                                         const std::string& error)>;

class ZuvoAds {
public:
    // The text a failed request gets when the answer is not a JSON object.
    static constexpr const char* EMPTY_ANSWER = "返回值为空";
    static constexpr const char* GET_AD_PATH = "/api/Adv/get_adv";
    static constexpr const char* GET_REWARD_PATH = "/api/Adv/get_adv_reward";

    // The advert service's base address ("https://host"); empty: every request fails at once.
    static void SetBaseURL(std::string url);
    static const std::string& BASE_URL();

    // Fetches the first advert, keeping it without telling anyone.
    void Init();
    // On success the advert becomes AdInfo; the handler may be empty.
    void GetAd(ZuvoAdHandler handler);
    // False inside the configuration's "AdHideTime" window.
    bool IsShow();

    // One form post to BASE_URL + path.
    static void RequestAPI(const Engine::WebForm& form, const std::string& path,
                           ZuvoApiHandler handler);

    // Absent until the first successful fetch.
    std::shared_ptr<ZuvoAdInfo> AdInfo;
    AdShowTime ShowTime;
};

}  // namespace GameClient
