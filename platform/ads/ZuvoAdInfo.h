#pragma once
// One house advert as the advert service described it: what it is (a game to install or a page to
// view), where it leads, its picture, and whether its reward was already claimed. The picture is
// kept on disk under "<persistent data>/ADImages/<id>/" and read from there on later runs; the QR
// code of its address is made once the picture is there, so the player's phone can follow it.
//
// The house-advert screen reads the fields and calls GetReward when the player has seen it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/resources/Texture2D.h"
#include "foundation/json/JObject.h"

namespace GameClient {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

enum class ZuvoAdType { Install = 1, View = 2 };

class ZuvoAdInfo : public std::enable_shared_from_this<ZuvoAdInfo> {
public:
    // From the "data" object of the service's answer; missing members read as 0, empty or false.
    explicit ZuvoAdInfo(const JObject& data);

    // {"id", "type", "url", "img", "rewarded"} in this order.
    JRef<JObject> ToJson() const;

    // Claims the reward at the service; the handler gets the answer's "reward", or false (with
    // the service's message in a tip) when the claim fails. A successful claim sets IsRewarded.
    void GetReward(std::function<void(bool)> handler);
    // Loads the picture (from the cache, else from its address) and then calls the handler, also
    // when it failed or there is no picture to load. Only http and https addresses are fetched:
    // the address comes from the service.
    void LoadADTextureAysnc(std::function<void()> handler);
    // The picture from the cache only, at once; nothing happens when it is not cached.
    void LoadADTexture();

    std::int32_t ID = 0;
    ZuvoAdType ADType = ZuvoAdType::Install;
    std::string ADUrl;
    std::string ImageUrl;
    bool IsRewarded = false;
    // Absent until the picture is loaded.
    std::shared_ptr<const Engine::Texture2D> ADTexture;
    // Black modules on white; absent until the picture is loaded or when ADUrl is empty.
    std::shared_ptr<const Engine::Image> QRCodeTexture;
    // "<persistent data>/ADImages/<id>": the folder the picture is cached in.
    std::string texturePath;

    static constexpr const char* DOWNLOAD_FAIL = "Download Texture Fail! Error:";

private:
    void KeepTexture(const std::filesystem::path& file);
    void MergeQRCode();
};

}  // namespace GameClient
