/*
 * Fetches the current advert and carries the form posts for both fetching and claiming. RequestAPI
 * reduces transport errors, refusals, bad JSON and good answers to one callback with a success
 * flag, data and error text. GetAd builds the advert from that data and stores it in AdInfo, while
 * IsShow separately checks the configured hiding window.
 */
#include "platform/ads/ZuvoAds.h"

#include <utility>

#include "client/Client.h"
#include "engine/core/Log.h"
#include "net/http/HttpManager.h"
#include "platform/NativeModule.h"

namespace GameClient {
namespace {

// A function-local static is built on first use, so the address can be set even during another
// file's static initialisation.
std::string& BaseUrl() {
    static std::string url;
    return url;
}

}  // namespace

void ZuvoAds::SetBaseURL(std::string url) { BaseUrl() = std::move(url); }

const std::string& ZuvoAds::BASE_URL() { return BaseUrl(); }

// The handler must not be empty, because it is called without a test. GetAd and GetReward pass
// lambdas that check their own optional handlers.
void ZuvoAds::RequestAPI(const Engine::WebForm& form, const std::string& path,
                         ZuvoApiHandler handler) {
    KPlugin::Http::HttpManager::SimplePost(
        BASE_URL() + path, form,
        [handler = std::move(handler)](const std::optional<std::string>& error,
                                       Engine::WebRequest& www) {
            if (error) {
                Engine::Log::Error("[ZuvoAds] " + *error);
                handler(false, {}, *error);
                return;
            }
            JRef<JToken> data;
            std::string failure;
            try {
                const JRef<JObject> answer = JObject::OptParse(www.Body(), {});
                if (!answer) {
                    failure = EMPTY_ANSWER;
                } else if ((*answer)["code"]->OptInt(0) == 1) {
                    // Only code 1 reaches this. An answer of {"code": 0, "msg": "none left"} gives
                    // the handler false and "none left", and a missing code counts as 0.
                    data = (*answer)["data"];
                } else {
                    failure = (*answer)["msg"]->OptString();
                }
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("[ZuvoAds] ") + e.what());
                failure = e.what();
            }
            // Answered outside the try: what the handler throws is its own failure.
            if (data) {
                handler(true, data, {});
            } else {
                handler(false, {}, failure);
            }
        });
}

void ZuvoAds::Init() { GetAd({}); }

// A failed fetch leaves the previous AdInfo in place. The callback holds a bare this, so this
// object must outlive the request.
void ZuvoAds::GetAd(ZuvoAdHandler handler) {
    Client* client = Client::Ins();
    Engine::WebForm form;
    form.AddField("app_id", client ? client->Config.ZuvoAppID : std::string());
    form.AddField("udid", client && client->Native ? client->Native->GetDeviceID() : std::string());
    RequestAPI(form, GET_AD_PATH,
               [this, handler = std::move(handler)](bool success, const JRef<JToken>& data,
                                                    const std::string& error) {
                   const JRef<JObject> described = success ? data->GetObject() : JRef<JObject>();
                   if (!described) {
                       if (handler) handler(false, {}, success ? EMPTY_ANSWER : error);
                       return;
                   }
                   AdInfo = std::make_shared<ZuvoAdInfo>(*described);
                   if (handler) handler(true, AdInfo, {});
               });
}

bool ZuvoAds::IsShow() {
    const Client* client = Client::Ins();
    if (!client || !client->Config.AdHideTime) return true;
    // Starts from a fresh window, so no days or hours from an earlier setting remain in it.
    ShowTime = AdShowTime{};
    return ShowTime.IsShow(client->Config.AdHideTime);
}

}  // namespace GameClient
