#pragma once
// The account screen: one screen with the login, registration, password-recovery, identity-card
// and about pages in front of the maker's account service. Whoever opens it may wait for a login:
// the handler is called exactly once, with the login object, or with none when the screen closes
// without one (its close button, the back key, or any other way).
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/json/JObject.h"
#include "platform/account/AccountScreens.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class ZVPassUI final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* ITEM_NAME = "UI/ZVPass";
    using Page = GameClient::ZVPassUIType;

    // Sets the service's app id, then overlays the screen on the launcher's stack on `page`.
    static void Show(const std::string& appId, GameClient::NativeHandler onLogin, Page page);

    GameClient::NativeHandler OnLogin;
    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> loginData;
    Page uiType = Page::Login;
    // The texts last taken from the login fields. Not registered as fields, so no dump shows them.
    std::string username;
    std::string password;

    Engine::Ref<Engine::Node> goLogin, goRegister, goFindPassword, goBindCard, goAbout;
    Engine::Ref<Engine::Node> goFindPasswordButton, goArgeementTip;
    std::vector<Engine::Ref<Engine::Node>> goCNs, goENs;
    Engine::Ref<Engine::InputField> inpLoginUserName, inpLoginPassword;
    Engine::Ref<Engine::InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
    Engine::Ref<Engine::InputField> inpCardName, inpCardID;
    Engine::Ref<Engine::RawImage> imgQRCode;
    Engine::Ref<Engine::Text> txtTip, txtVersion;
    Engine::Ref<Engine::Toggle> togLoginCheck, togRegiserCheck;
    // The page buttons.
    Engine::Ref<Engine::Button> btnQuickLogin, btnLogin, btnShowRegister, btnRegister,
        btnFindPassword, btnBindCard, btnFeedBack;
    std::vector<Engine::Ref<Engine::Button>> btnShowLogin, btnTerms, btnPrivacy, btnClose;

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;
    bool OnBackKey() override;

    void ShowLogin();
    void ShowRegister();
    void ShowFindPassword();
    void ShowPage(Page page);

    void DoQuickLogin();
    void DoLogin();
    void DoRegister();
    void DoFindPassword();
    void DoBindCard();
    void DoFeedBack();
    void DoTerms();
    void DoPrivacy();
    void DoClose();

    static void Register();

protected:
    void OnCreated() override;

private:
    GameClient::NativeHandler RequestAnswer();
    void Answer(const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject>& login);
    void CallHandler(const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject>& login);

    bool shown_ = false;
};

}  // namespace UI
