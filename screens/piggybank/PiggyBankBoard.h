#pragma once
// The cash page of the piggy bank, a full screen over the level: the player's cash balance, the
// player id and a withdrawal form (payment way and one of three amounts). No money moves: the
// withdraw button only tells the player why the chosen amount cannot be taken yet. The page
// exists only in builds that show cash (SupportCash).
#include <string>

#include "client/ClientEvent.h"
#include "client/localization/LanguageEnum.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"
#include "ui_framework/stack/UIGroup.h"

namespace UI {

class PiggyBankBoard final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/PiggyBankBoard";

    Engine::Ref<Engine::UiImage> imgTop;
    Engine::Ref<Engine::Button> btnBack;
    Engine::Ref<Engine::Text> TxtMoney;
    Engine::Ref<Engine::Text> TxtId;
    Engine::Ref<Engine::ToggleGroup> tGroupGetType;
    Engine::Ref<Engine::Toggle> togWeiXin;
    Engine::Ref<Engine::ToggleGroup> tGroupMoney;
    Engine::Ref<Engine::Toggle> togOne;
    Engine::Ref<Engine::Toggle> togTwo;
    Engine::Ref<Engine::Toggle> togThree;
    Engine::Ref<Engine::Button> btnGetMoney;

    // Covers the launcher's stack with the page; null without SupportCash or a launcher.
    static KUI::UIGroupRef Show();

    // The balance as the language writes money: "￥12.50" in Simplified Chinese, "$12.50"
    // otherwise.
    static std::string MoneyText(float money, KPlugin::Localization::LanguageEnum language);

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;
    void OnUIShowArgs();

    // The back key leaves the page as its back button does.
    bool OnBackKey() override;

    void OnBackClick();
    void OnWithdrawClick();
    void OnPayChange(bool on);
    void OnMoneyChange(bool on);
    void RefreshMoneyCount();

    static void Register();

protected:
    void OnCreated() override;

private:
    void LayOutForLanguage();

    GameClient::ListenerToken moneyListener = 0;
};

}  // namespace UI
