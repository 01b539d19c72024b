#pragma once
// The house advert: its picture and the QR code of its address, for the player's phone, and the
// reward for having seen it, claimed once. The back button appears only after a few seconds and
// closes without a reward; a claimed reward closes the dialog.
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "platform/ads/AdsScreens.h"
#include "platform/ads/ZuvoAdInfo.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class ZuvoAdDialog final : public KUI::UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/ZuvoAdDialog";
    static constexpr double BACK_DELAY = 3.0;
    static constexpr const char* ALREADY_REWARDED = "奖励已经领取过啦";

    // Overlays "UI/AlphaBGBlock" and the dialog when the advertising module has a current house
    // advert; otherwise nothing.
    static void Show(GameClient::ZuvoRewardHandler onReward);

    Engine::Ref<Engine::RawImage> img, QRCode;
    Engine::Ref<Engine::Button> btnBack, btnReward;
    Engine::Ref<Engine::Node> goInstall, goView;
    std::shared_ptr<GameClient::ZuvoAdInfo> info;
    GameClient::ZuvoRewardHandler onReward;

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;

    void GetReward();
    void OnCloseClick();

    static void Register();

protected:
    void OnCreated() override;

private:
    static Engine::Routine ShowBackLater(ZuvoAdDialog* dialog);
    void ShowPictures();

    Engine::RoutineHandle backLater_;
};

}  // namespace UI
