/*
 * Turns the service's description of an advert into an object that can claim its reward and obtain
 * its picture. Both loading routes, download and cache, end in KeepTexture, which reads the cached
 * file and then has the QR code made. Claims and downloads finish later through callbacks that
 * hold the advert weakly, so a pending request does not keep a replaced advert alive, yet the
 * caller's handler still runs.
 */
#include "platform/ads/ZuvoAdInfo.h"

#include <utility>

#include "client/Client.h"
#include "client/Tips.h"
#include "engine/core/Log.h"
#include "engine/files/AppFolders.h"
#include "engine/resources/Resources.h"
#include "foundation/engine/qr/QRGenerator.h"
#include "net/resources/AddressCache.h"
#include "platform/NativeModule.h"
#include "platform/ads/ZuvoAds.h"

namespace GameClient {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters for non-ASCII bytes: tolower is undefined for negative values other
        // than EOF.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool IsWebAddress(std::string_view url) {
    return StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
}

}  // namespace

// Members are initialised in the order of their declaration, so ID must stay declared before
// texturePath, which is built from it.
ZuvoAdInfo::ZuvoAdInfo(const JObject& data)
    : ID(data["id"]->OptInt(0)),
      ADType(data["type"]->OptEnum(ZuvoAdType::Install)),
      ADUrl(data["url"]->OptString()),
      ImageUrl(data["img"]->OptString()),
      IsRewarded(data["rewarded"]->OptBool(false)),
      texturePath(Engine::AppFolders::PersistentDataPath().string() + "/ADImages/" +
                  std::to_string(ID)) {}

// The keys are the ones the constructor reads, so a claimed advert keeps its "rewarded" state when
// built again from this object.
JRef<JObject> ZuvoAdInfo::ToJson() const {
    JRef<JObject> json = JObject::New();
    json->Add("id", ID);
    json->Add("type", static_cast<std::int32_t>(ADType));
    json->Add("url", ADUrl);
    json->Add("img", ImageUrl);
    json->Add("rewarded", IsRewarded);
    return json;
}

void ZuvoAdInfo::GetReward(std::function<void(bool)> handler) {
    Client* client = Client::Ins();
    Engine::WebForm form;
    form.AddField("app_id", client ? client->Config.ZuvoAppID : std::string());
    form.AddField("udid", client && client->Native ? client->Native->GetDeviceID() : std::string());
    form.AddField("adv_id", std::to_string(ID));
    // This yields a usable pointer only when a shared_ptr owns the advert, as in ZuvoAds::GetAd.
    // Otherwise lock() gives nothing and the answer cannot update the advert.
    std::weak_ptr<ZuvoAdInfo> self = weak_from_this();
    ZuvoAds::RequestAPI(form, ZuvoAds::GET_REWARD_PATH,
                        [self, handler = std::move(handler)](bool success, const JRef<JToken>& data,
                                                             const std::string& error) {
                            if (!success) {
                                ShowTip(error);
                                if (handler) handler(false);
                                return;
                            }
                            // Marks the claim as accepted even if the answer's "reward" is false;
                            // the handler learns that value separately.
                            if (const auto ad = self.lock()) ad->IsRewarded = true;
                            const JRef<JObject> answer = data->GetObject();
                            if (handler) handler(answer && (*answer)["reward"]->OptBool(false));
                        });
}

void ZuvoAdInfo::LoadADTextureAysnc(std::function<void()> handler) {
    if (ADTexture || ImageUrl.empty()) {
        if (handler) handler();
        return;
    }
    if (!IsWebAddress(ImageUrl)) {
        Engine::Log::Error(std::string(DOWNLOAD_FAIL) +
                           " not an http or https address: " + ImageUrl);
        if (handler) handler();
        return;
    }
    // The cache names its files after the folder text followed by the address's hash, so the
    // folder is given with its separator.
    const std::string folder = texturePath + "/";
    std::weak_ptr<ZuvoAdInfo> self = weak_from_this();
    KPlugin::Update::AddressCache::LoadAssetAsync(
        folder, ImageUrl,
        [self, folder, url = ImageUrl, handler = std::move(handler)](Engine::WebRequest& www) {
            // The strong pointer keeps the advert alive until the callback ends. If it is already
            // gone, nothing is saved to disk and only the handler is called.
            const auto ad = self.lock();
            if (ad && www.Result() != Engine::WebResult::Success) {
                Engine::Log::Error(std::string(DOWNLOAD_FAIL) + www.Error());
            } else if (ad && KPlugin::Update::AddressCache::SaveAsset(folder, url, www)) {
                ad->KeepTexture(KPlugin::Update::AddressCache::CacheFile(folder, url));
            }
            if (handler) handler();
        });
}

void ZuvoAdInfo::LoadADTexture() {
    if (ADTexture || ImageUrl.empty()) return;
    const std::filesystem::path file =
        KPlugin::Update::AddressCache::CacheFile(texturePath + "/", ImageUrl);
    std::error_code missing;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (std::filesystem::is_regular_file(file, missing)) KeepTexture(file);
}

void ZuvoAdInfo::KeepTexture(const std::filesystem::path& file) {
    try {
        // Assigned only if reading succeeds; when it throws, ADTexture stays as it was and control
        // goes to the handler below.
        ADTexture = Engine::ResourceLoader<Engine::Texture2D>::Read(
            file, Engine::Resources::Shared().Context());
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string(DOWNLOAD_FAIL) + failure.what());
        // A file that is not a picture is dropped, so the next attempt downloads it again.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return;
    }
    // Outside the try block, so a failure to encode the address does not delete a picture that was
    // read properly.
    MergeQRCode();
}

void ZuvoAdInfo::MergeQRCode() {
    if (ADUrl.empty() || !ADTexture) return;
    QRCodeTexture =
        std::make_shared<const Engine::Image>(KPlugin::QR::QRGenerator::EncodeString(ADUrl));
}

}  // namespace GameClient
