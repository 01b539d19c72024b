/*
 * Fills and drives the cash page. OnCreated connects the buttons and toggles and dresses the page
 * for the language; a showing then subscribes to balance changes, selects the payment way and the
 * first amount, and writes the balance. The toggles hold the state of the form: the change
 * handlers derive the locks from them, and the withdraw button picks its message by them. The
 * subscription lives from OnUIShow to OnUIClose, with moneyListener as its token.
 */
#include "screens/piggybank/PiggyBankBoard.h"

#include <cstdio>

#include "client/Client.h"
#include "client/localization/LString.h"
#include "client/localization/Localization.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/GameModuleEvents.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/ModMenu.h"
#include "screens/tips/CommonTip.h"
#include "ui_framework/stack/UIShowArgs.h"

namespace UI {

namespace {

namespace LString = KPlugin::Localization::LString;
using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::LocalizedUtil;

// The header's colour: red where the chat wallet pays, blue for the online wallet elsewhere.
constexpr Engine::Color CHAT_WALLET_TOP{226 / 255.0f, 77 / 255.0f, 57 / 255.0f, 1};
constexpr Engine::Color ONLINE_WALLET_TOP{57 / 255.0f, 149 / 255.0f, 226 / 255.0f, 1};

void Paint(Engine::Node* node, const char* sprite) {
    if (!node) return;
    if (auto* image = node->GetComponent<Engine::UiImage>()) image->SetSpriteName(sprite);
}

// The toggle that is on cannot be tapped off again; the others can be tapped on.
void LockWhenOn(const Engine::Ref<Engine::Toggle>& toggle) {
    if (toggle) toggle->SetInteractable(!toggle->IsOn());
}

bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }

void TurnOn(const Engine::Ref<Engine::Toggle>& toggle) {
    if (toggle) toggle->SetIsOn(true);
}

}  // namespace

KUI::UIGroupRef PiggyBankBoard::Show() {
    const GameClient::Client* client = GameClient::Client::Ins();
    // Config is read only after the null test; a caller must expect null here and also when there
    // is no ModMenu.
    if (!client || !client->Config.SupportCash) return nullptr;
    ModMenu* menu = ModMenu::Ins();
    return menu ? menu->Cover({PrefabName}) : nullptr;
}

std::string PiggyBankBoard::MoneyText(float money, LanguageEnum language) {
    char digits[64];
    // Two decimals, so 12.5 becomes "12.50". Even the largest float has 39 digits before the
    // point, so 64 bytes hold it with sign, decimals and terminator.
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(money));
    return (language == LanguageEnum::zh ? "￥" : "$") + std::string(digits);
}

void PiggyBankBoard::OnCreated() {
    ScreenWidgets::Bind(btnBack, this, &PiggyBankBoard::OnBackClick);
    ScreenWidgets::Bind(btnGetMoney, this, &PiggyBankBoard::OnWithdrawClick);
    // The toggle listeners keep this reference and test it on each change, so a change that
    // arrives after the page is gone does nothing.
    Engine::Ref<PiggyBankBoard> self(this);
    if (togWeiXin)
        togWeiXin->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnPayChange(on);
        });
    // The three amounts share one handler. It reads all the toggles itself, so it need not know
    // which one changed.
    for (const auto& amount : {togOne, togTwo, togThree}) {
        if (!amount) continue;
        amount->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnMoneyChange(on);
        });
    }
    LayOutForLanguage();
}

void PiggyBankBoard::LayOutForLanguage() {
    // Read when the page is created, so colours and icons keep that language for the life of the
    // page, while RefreshMoneyCount asks for the language on each refresh.
    const bool chatWallet = KPlugin::Localization::Localization::Language() == LanguageEnum::zh;
    if (imgTop) imgTop->SetColor(chatWallet ? CHAT_WALLET_TOP : ONLINE_WALLET_TOP);
    Paint(btnGetMoney ? btnGetMoney->GetNode() : nullptr, chatWallet ? "Frame_btn" : "Frame_btn7");
    // The icon is looked for from the first child on, so a toggle without children ends the layout
    // here.
    if (!togWeiXin || togWeiXin->GetNode()->ChildCount() == 0) return;
    Engine::Node* way = togWeiXin->GetNode()->Child(0);
    Engine::UiImage* icon = chatWallet ? way->GetComponent<Engine::UiImage>()
                                       : way->GetComponentInChildren<Engine::UiImage>(true);
    if (icon) {
        icon->SetSpriteName(chatWallet ? "Icon_wechat" : "Icon_paypal");
        // Comes after the sprite is set, because the native size is that of the sprite shown.
        icon->SetNativeSize();
        if (!chatWallet) icon->GetNode()->SetLocalPosition(Engine::Vector3{});
    }
    if (!chatWallet) {
        if (auto* label = togWeiXin->GetNode()->GetComponentInChildren<Engine::Text>(true))
            label->GetNode()->SetActive(false);
    }
}

void PiggyBankBoard::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    // Listened to while shown, so a page taken from the pool again still follows the balance.
    if (moneyListener == 0)
        moneyListener = GameClient::GameModuleEvents::ReFreshGetMoney.Register(
            [self = Engine::Ref<PiggyBankBoard>(this)](const auto&, const auto&) {
                if (self) self->RefreshMoneyCount();
            });
    // The handlers are also called directly below, so the locks are right even if a toggle was
    // already on and reports no change.
    TurnOn(togWeiXin);
    TurnOn(togOne);
    OnPayChange(IsOn(togWeiXin));
    OnMoneyChange(true);
    RefreshMoneyCount();
}

void PiggyBankBoard::OnUIClose() {
    GameClient::GameModuleEvents::ReFreshGetMoney.Remove(moneyListener);
    // Zero means not subscribed. Without this reset the next OnUIShow would skip its registration
    // and the balance would stop following the game.
    moneyListener = 0;
    KUI::UIBehaviour::OnUIClose();
}

// Called through the show-args binding made in Register, not by OnUIShow of this class.
void PiggyBankBoard::OnUIShowArgs() {
    const GameClient::Client* client = GameClient::Client::Ins();
    if (client && TxtId) TxtId->SetText("ID:" + std::to_string(client->Game->PlayerID()));
}

void PiggyBankBoard::RefreshMoneyCount() {
    const GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !TxtMoney) return;
    TxtMoney->SetText(
        MoneyText(client->Game->playerGetMoney(), KPlugin::Localization::Localization::Language()));
}

void PiggyBankBoard::OnPayChange(bool) {
    // Locked as soon as it is on. Nothing in this class unlocks it, so the payment way stays
    // chosen.
    if (IsOn(togWeiXin)) togWeiXin->SetInteractable(false);
}

void PiggyBankBoard::OnMoneyChange(bool) {
    // With no amount on, the locks stay as they are. Going from togOne to togTwo can pass through
    // such a moment; the change that turns togTwo on then unlocks togOne and locks togTwo.
    if (!IsOn(togOne) && !IsOn(togTwo) && !IsOn(togThree)) return;
    for (const auto& amount : {togOne, togTwo, togThree}) LockWhenOn(amount);
}

void PiggyBankBoard::OnWithdrawClick() {
    // This message stays when none of the three amounts is on.
    std::string_view tip = LString::UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_3;
    if (IsOn(togOne))
        tip = LString::UI_PIGGYBANKBOARD_ONWITHDRAWCLICK;
    else if (IsOn(togTwo))
        tip = LString::UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_1;
    else if (IsOn(togThree))
        tip = LString::UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_2;
    CommonTip::ShowKey(tip);
}

void PiggyBankBoard::OnBackClick() { DialogStack::Back(); }

bool PiggyBankBoard::OnBackKey() {
    OnBackClick();
    return true;
}

void PiggyBankBoard::Register() {
    // The strings are the names the registry knows, so renaming a member in C++ does not change
    // them. RefreshMoneyCount is registered too and can be reached by name.
    Engine::TypeRegistry::Register<PiggyBankBoard>("PiggyBankBoard")
        .Field("imgTop", &PiggyBankBoard::imgTop)
        .Field("btnBack", &PiggyBankBoard::btnBack)
        .Field("TxtMoney", &PiggyBankBoard::TxtMoney)
        .Field("TxtId", &PiggyBankBoard::TxtId)
        .Field("tGroupGetType", &PiggyBankBoard::tGroupGetType)
        .Field("togWeiXin", &PiggyBankBoard::togWeiXin)
        .Field("tGroupMoney", &PiggyBankBoard::tGroupMoney)
        .Field("togOne", &PiggyBankBoard::togOne)
        .Field("togTwo", &PiggyBankBoard::togTwo)
        .Field("togThree", &PiggyBankBoard::togThree)
        .Field("btnGetMoney", &PiggyBankBoard::btnGetMoney)
        .Handler("OnBackClick", &PiggyBankBoard::OnBackClick)
        .Handler("OnWithdrawClick", &PiggyBankBoard::OnWithdrawClick)
        .Handler("RefreshMoneyCount", &PiggyBankBoard::RefreshMoneyCount)
        .Extend(KUI::BindShowArgs(&PiggyBankBoard::OnUIShowArgs));
}

}  // namespace UI
