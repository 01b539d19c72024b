/*
 * Checks that a video is ready, then gives the ads module a start and a finish callback. Each
 * looks up the audio manager anew, since it may come or go while the video plays.
 */
#include "screens/common/RewardedVideo.h"

#include <utility>

#include "client/Client.h"
#include "platform/AdsModule.h"
#include "screens/home/audio/AudioManager.h"

namespace UI::RewardedVideo {

bool Play(const std::string& placement, Finish onFinish) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Ads || !client->Ads->IsVideoReady("")) return false;
    client->Ads->ShowVideo(
        placement,
        [](const auto&) {
            if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayStart();
        },
        [onFinish = std::move(onFinish)](
            const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject>& answer) {
            if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayCancel();
            // A null answer counts as not watched, and so does one without a true "Status".
            if (onFinish) onFinish(answer && (*answer)["Status"]->OptBool(false));
        });
    return true;
}

}  // namespace UI::RewardedVideo
