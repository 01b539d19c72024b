/*
 * Drives the account pages from opening to the final answer for whoever opened them. Show passes
 * the handler and page through the stack to OnUIShow, which resets the state and fills the fields.
 * Quick login, login and registration share the callback from RequestAnswer, which leads to Answer
 * and then either closes the screen or moves on to the card page. The handler leaves through
 * CallHandler, which empties OnLogin first, so DoClose and OnUIClose can both call it and only the
 * first call counts.
 */
#include "screens/account/ZVPassUI.h"

#include <chrono>

#include "client/Client.h"
#include "client/localization/Localization.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/application/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/qr/QRGenerator.h"
#include "foundation/time/WallClock.h"
#include "platform/account/ZVPassLogin.h"
#include "screens/account/AccountInputRules.h"
#include "screens/account/AccountPages.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/tips/CommonTip.h"
#include "screens/tips/WaitTip.h"

namespace UI {
namespace {

using GameClient::ZVPassLogin;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Localization::LocalizedUtil;
using ScreenWidgets::Bind;
using ScreenWidgets::SetShown;

// The store builds whose terms the store shows itself: no terms tip, no recovery by QR code.
bool StoreShowsTerms(const GameClient::ClientConfig& config) {
    // A case-sensitive search anywhere in the name, so "google" matches at the start, middle or
    // end.
    return config.TypeName.find("base") != std::string::npos ||
           config.TypeName.find("google") != std::string::npos;
}

// Null while there is no client, so callers test it before use. The pointer leads into the client
// object, so fetch it again rather than keep it.
const GameClient::ClientConfig* Config() {
    const GameClient::Client* client = GameClient::Client::Ins();
    return client ? &client->Config : nullptr;
}

int CurrentYear() {
    // year_month_day needs whole days, so the time of day is cut off first: 23:30 on 31 December
    // 2024 becomes that date and yields 2024.
    const auto days =
        std::chrono::floor<std::chrono::days>(KPlugin::Time::WallClock::Current().LocalNow());
    return static_cast<int>(std::chrono::year_month_day(days).year());
}

void BindAll(const std::vector<Engine::Ref<Engine::Button>>& buttons, ZVPassUI* owner,
             void (ZVPassUI::*handler)()) {
    for (const auto& button : buttons) Bind(button, owner, handler);
}

}  // namespace

void ZVPassUI::Show(const std::string& appId, GameClient::NativeHandler onLogin, Page page) {
    ZVPassLogin::SetAppID(appId);
    // OnUIShow reads these by position and exact type: handler at index 1, page at index 2. The
    // app id at index 0 is not read there, as the line above has already set it.
    DialogStack::OverlayGroup({ITEM_NAME}, {appId, std::move(onLogin), page});
}

void ZVPassUI::OnCreated() {
    Bind(btnQuickLogin, this, &ZVPassUI::DoQuickLogin);
    Bind(btnLogin, this, &ZVPassUI::DoLogin);
    Bind(btnShowRegister, this, &ZVPassUI::ShowRegister);
    Bind(btnRegister, this, &ZVPassUI::DoRegister);
    Bind(btnFindPassword, this, &ZVPassUI::DoFindPassword);
    Bind(btnBindCard, this, &ZVPassUI::DoBindCard);
    Bind(btnFeedBack, this, &ZVPassUI::DoFeedBack);
    BindAll(btnShowLogin, this, &ZVPassUI::ShowLogin);
    BindAll(btnTerms, this, &ZVPassUI::DoTerms);
    BindAll(btnPrivacy, this, &ZVPassUI::DoPrivacy);
    BindAll(btnClose, this, &ZVPassUI::DoClose);
}

void ZVPassUI::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    // Late service answers test this flag, because the screen object can outlive its time on the
    // stack.
    shown_ = true;
    OnLogin = args.size() > 1 ? std::any_cast<GameClient::NativeHandler>(args[1]) : nullptr;
    // Drops the login of an earlier showing, which DoClose would otherwise hand to the new
    // handler.
    loginData = nullptr;
    uiType = args.size() > 2 ? std::any_cast<Page>(args[2]) : Page::Login;

    for (const auto& page : {goLogin, goRegister, goFindPassword, goAbout}) SetShown(page, false);
    const GameClient::ClientConfig* config = Config();
    // The recovery button needs a configuration with QR support and a build whose store does not
    // show the terms itself.
    SetShown(goFindPasswordButton, config && config->SupportQRCode && !StoreShowsTerms(*config));
    SetShown(txtTip, config && config->TVMode);
    if (txtTip) txtTip->SetText(std::string(ZVPassLogin::LoginTip));
    const bool chinese =
        KPlugin::Localization::Localization::Language() == KPlugin::Localization::LanguageEnum::zh;
    // Every language other than zh gets the goENs nodes.
    for (const auto& node : goCNs) SetShown(node, chinese);
    for (const auto& node : goENs) SetShown(node, !chinese);

    username = ZVPassLogin::Username();
    password = ZVPassLogin::Password();
    // Filled in without notifying, so setting the stored name and password does not count as
    // player input.
    if (inpLoginUserName) inpLoginUserName->SetTextWithoutNotify(username);
    if (inpLoginPassword) inpLoginPassword->SetTextWithoutNotify(password);
    // Version 1.2.3 in 2024 gives "v1.2.3", then a smaller second line with the notice for 2024.
    // Without a configuration the first line is just "v".
    if (txtVersion)
        txtVersion->SetText(
            "v" + (config ? config->Version : std::string()) + "\n<size=25>" +
            LocalizedUtil::T("ZVPass_About_Notice", {std::to_string(CurrentYear())}) + "</size>");
    // Register and FindPassword need more than a page switch, namely the terms tip and the QR
    // picture, so they go through their own methods.
    switch (uiType) {
        case Page::Register:
            ShowRegister();
            break;
        case Page::FindPassword:
            ShowFindPassword();
            break;
        default:
            ShowPage(uiType);
    }
}

// Covers each way of closing that has not yet answered the handler. After DoClose the handler is
// already gone and the call here does nothing.
void ZVPassUI::OnUIClose() {
    shown_ = false;
    CallHandler(nullptr);
    // The fields are emptied so the password does not wait in a pooled screen.
    password.clear();
    for (const auto& field : {inpLoginPassword, inpRegisterPassword, inpRegisterCheck, inpCardID})
        if (field) field->SetTextWithoutNotify("");
    KUI::UIBehaviour::OnUIClose();
}

// Does not go through DoClose, so the handler is left to OnUIClose, which passes no login object.
bool ZVPassUI::OnBackKey() {
    DialogStack::Back();
    return true;
}

void ZVPassUI::CallHandler(const JRef<JObject>& login) {
    if (!OnLogin) return;
    // The handler is moved out and the member cleared before the call, so a handler that closes or
    // reopens the screen cannot be called a second time. The explicit null is needed because a
    // moved-from handler need not be empty.
    const GameClient::NativeHandler handler = std::move(OnLogin);
    OnLogin = nullptr;
    handler(login);
}

// Shows one page and hides the other four. Both check boxes are set again from the stored
// agreement on each switch. uiType is not updated; it keeps the page asked for at opening.
void ZVPassUI::ShowPage(Page page) {
    const bool agreed = ZVPassLogin::UserAgree();
    if (togLoginCheck) togLoginCheck->SetIsOnWithoutNotify(agreed);
    if (togRegiserCheck) togRegiserCheck->SetIsOnWithoutNotify(agreed);
    SetShown(goLogin, page == Page::Login);
    SetShown(goRegister, page == Page::Register);
    SetShown(goFindPassword, page == Page::FindPassword);
    SetShown(goBindCard, page == Page::BindCard);
    SetShown(goAbout, page == Page::About);
}

void ZVPassUI::ShowLogin() { ShowPage(Page::Login); }

void ZVPassUI::ShowRegister() {
    ShowPage(Page::Register);
    const GameClient::ClientConfig* config = Config();
    // The tip is also shown when there is no configuration to tell the build by.
    SetShown(goArgeementTip, !config || !StoreShowsTerms(*config));
}

void ZVPassUI::ShowFindPassword() {
    ShowPage(Page::FindPassword);
    if (imgQRCode)
        imgQRCode->SetPixels(KPlugin::QR::QRGenerator::EncodeString(ZVPassLogin::FindPassword()));
}

// Builds the callback for the three login requests. Hiding the indicator and storing the agreement
// come before the screen is checked, so both happen even if the player has closed it meanwhile.
// Only a screen that still exists and is shown receives the answer.
GameClient::NativeHandler ZVPassUI::RequestAnswer() {
    Engine::Ref<ZVPassUI> self(this);
    return [self](const JRef<JObject>& login) {
        WaitTip::Hide();
        ZVPassLogin::SetUserAgree(true);
        if (ZVPassUI* screen = self.Get(); screen && screen->shown_) screen->Answer(login);
    };
}

void ZVPassUI::Answer(const JRef<JObject>& login) {
    // No login object means the request failed to give one: the current page stays, and the player
    // can try again.
    if (!login) return;
    // Kept before the page changes, so closing the card page with its button still delivers the
    // login without a card being bound.
    loginData = login;
    if (ZVPassLogin::isBindCard) {
        DoClose();
    } else {
        ShowPage(Page::BindCard);
    }
}

// The visitor login and the registration show the waiting indicator themselves.
void ZVPassUI::DoQuickLogin() { ZVPassLogin::QuickLogin(RequestAnswer()); }

void ZVPassUI::DoLogin() {
    // A template without this check box counts as agreed.
    if (togLoginCheck && !togLoginCheck->IsOn()) {
        CommonTip::ShowKey("UI_ZVPASSUI_DOCHECK");
        return;
    }
    username = inpLoginUserName ? inpLoginUserName->GetText() : std::string();
    password = inpLoginPassword ? inpLoginPassword->GetText() : std::string();
    // Only emptiness is tested here; the form rules apply to registration. If both are empty, the
    // tip is about the user name.
    if (username.empty() || password.empty()) {
        CommonTip::ShowKey(username.empty() ? "UI_ZVPASSUI_DOLOGIN" : "UI_ZVPASSUI_DOLOGIN_1");
        ShowLogin();
        return;
    }
    // Paired with the Hide in RequestAnswer's callback, so it is shown only once the checks above
    // have passed.
    WaitTip::Show();
    ZVPassLogin::Login(username, password, RequestAnswer());
}

void ZVPassUI::DoRegister() {
    const std::string name = inpRegisterUserName ? inpRegisterUserName->GetText() : "";
    const std::string secret = inpRegisterPassword ? inpRegisterPassword->GetText() : "";
    const std::string repeated = inpRegisterCheck ? inpRegisterCheck->GetText() : "";
    // Missing input fields read as empty and are refused, while a missing check box counts as
    // agreed.
    if (const auto refusal = AccountInputRules::RegistrationRefusal(
            !togRegiserCheck || togRegiserCheck->IsOn(), name, secret, repeated)) {
        CommonTip::ShowKey(*refusal);
        return;
    }
    ZVPassLogin::Register(name, secret, RequestAnswer());
}

void ZVPassUI::DoFindPassword() {
    const GameClient::ClientConfig* config = Config();
    // In TV mode the address appears as a QR code on this screen; elsewhere it opens directly by
    // URL.
    if (config && config->TVMode) {
        ShowFindPassword();
    } else {
        Engine::Application::OpenURL(ZVPassLogin::FindPassword());
    }
}

void ZVPassUI::DoBindCard() {
    const std::string name = inpCardName ? inpCardName->GetText() : "";
    const std::string number = inpCardID ? inpCardID->GetText() : "";
    if (const auto refusal = AccountInputRules::CardRefusal(name, number)) {
        // CardRefusal returns finished text, hence Show and not ShowKey.
        CommonTip::Show(*refusal);
        return;
    }
    Engine::Ref<ZVPassUI> self(this);
    // A failed binding leaves the page open for another attempt. On success the tip appears even
    // if the screen has gone, but only a shown screen is closed, which hands over the login kept
    // by Answer.
    ZVPassLogin::BindCard(name, number, [self](bool bound) {
        if (!bound) return;
        CommonTip::Show("实名注册成功");
        if (ZVPassUI* screen = self.Get(); screen && screen->shown_) screen->DoClose();
    });
}

void ZVPassUI::DoFeedBack() {
    if (const GameClient::ClientConfig* config = Config()) AccountPages::Open(config->FeedbackURL);
}

void ZVPassUI::DoTerms() { AccountPages::OpenTerms(); }

void ZVPassUI::DoPrivacy() { AccountPages::OpenPrivacy(); }

// The handler must be called before Back: closing runs OnUIClose, which would otherwise answer
// first with no login object.
void ZVPassUI::DoClose() {
    CallHandler(loginData);
    DialogStack::Back();
}

// Runs its registration once, however often it is called. The strings are the names templates use,
// so a renamed member keeps its old string unless the templates change too.
void ZVPassUI::Register() {
    static const bool registered = [] {
        Engine::TypeRegistry::Register<ZVPassUI>("ZVPassUI")
            .Field("goLogin", &ZVPassUI::goLogin)
            .Field("goRegister", &ZVPassUI::goRegister)
            .Field("goFindPassword", &ZVPassUI::goFindPassword)
            .Field("goBindCard", &ZVPassUI::goBindCard)
            .Field("goAbout", &ZVPassUI::goAbout)
            .Field("goFindPasswordButton", &ZVPassUI::goFindPasswordButton)
            .Field("goArgeementTip", &ZVPassUI::goArgeementTip)
            .Field("goCNs", &ZVPassUI::goCNs)
            .Field("goENs", &ZVPassUI::goENs)
            .Field("inpLoginUserName", &ZVPassUI::inpLoginUserName)
            .Field("inpLoginPassword", &ZVPassUI::inpLoginPassword)
            .Field("inpRegisterUserName", &ZVPassUI::inpRegisterUserName)
            .Field("inpRegisterPassword", &ZVPassUI::inpRegisterPassword)
            .Field("inpRegisterCheck", &ZVPassUI::inpRegisterCheck)
            .Field("inpCardName", &ZVPassUI::inpCardName)
            .Field("inpCardID", &ZVPassUI::inpCardID)
            .Field("imgQRCode", &ZVPassUI::imgQRCode)
            .Field("txtTip", &ZVPassUI::txtTip)
            .Field("txtVersion", &ZVPassUI::txtVersion)
            .Field("togLoginCheck", &ZVPassUI::togLoginCheck)
            .Field("togRegiserCheck", &ZVPassUI::togRegiserCheck)
            .Field("btnQuickLogin", &ZVPassUI::btnQuickLogin)
            .Field("btnLogin", &ZVPassUI::btnLogin)
            .Field("btnShowRegister", &ZVPassUI::btnShowRegister)
            .Field("btnRegister", &ZVPassUI::btnRegister)
            .Field("btnFindPassword", &ZVPassUI::btnFindPassword)
            .Field("btnBindCard", &ZVPassUI::btnBindCard)
            .Field("btnFeedBack", &ZVPassUI::btnFeedBack)
            .Field("btnShowLogin", &ZVPassUI::btnShowLogin)
            .Field("btnTerms", &ZVPassUI::btnTerms)
            .Field("btnPrivacy", &ZVPassUI::btnPrivacy)
            .Field("btnClose", &ZVPassUI::btnClose);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
