/*
 * Shows the current advert with its picture and QR code, and passes the outcome of the reward
 * request to the opener's handler. OnUIShow takes the advert from the client's ads module, starts
 * loading its pictures and starts the timer that reveals the back button. OnUIClose undoes this,
 * and late callbacks check the dialog before touching it.
 */
#include "screens/account/ZuvoAdDialog.h"

#include "client/Client.h"
#include "engine/reflection/TypeRegistry.h"
#include "platform/AdsModule.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/tips/CommonTip.h"

namespace UI {
namespace {

// Null when the client, its ads module or the advert is absent.
std::shared_ptr<GameClient::ZuvoAdInfo> CurrentAdvert() {
    const GameClient::Client* client = GameClient::Client::Ins();
    return client && client->Ads ? client->Ads->ZuvoAdInfo() : nullptr;
}

}  // namespace

void ZuvoAdDialog::Show(GameClient::ZuvoRewardHandler onReward) {
    // With no advert nothing opens and onReward is not called.
    if (!CurrentAdvert()) return;
    DialogStack::Overlay(ITEM_NAME, {std::move(onReward)});
}

void ZuvoAdDialog::OnCreated() {
    ScreenWidgets::Bind(btnReward, this, &ZuvoAdDialog::GetReward);
    ScreenWidgets::Bind(btnBack, this, &ZuvoAdDialog::OnCloseClick);
}

void ZuvoAdDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    onReward = args.empty() ? nullptr : std::any_cast<GameClient::ZuvoRewardHandler>(args[0]);
    // Set before loading starts, since the callback below compares against it.
    info = CurrentAdvert();
    // Clears the pictures of an earlier showing, which would otherwise stay until the new ones
    // load.
    if (img) img->Clear();
    if (QRCode) QRCode->Clear();
    if (info) {
        Engine::Ref<ZuvoAdDialog> self(this);
        const std::shared_ptr<GameClient::ZuvoAdInfo> shown = info;
        info->LoadADTextureAysnc([self, shown] {
            // A picture that arrives after the dialog moved on to another advert is not shown.
            if (ZuvoAdDialog* dialog = self.Get(); dialog && dialog->info == shown)
                dialog->ShowPictures();
        });
    }
    ScreenWidgets::SetShown(goInstall, info && info->ADType == GameClient::ZuvoAdType::Install);
    ScreenWidgets::SetShown(goView, info && info->ADType == GameClient::ZuvoAdType::View);
    ScreenWidgets::SetShown(btnBack, false);
    // Stops a timer from an earlier showing, which could reveal the button too soon.
    StopRoutine(backLater_);
    backLater_ = StartRoutine(ShowBackLater(this));
}

Engine::Routine ZuvoAdDialog::ShowBackLater(ZuvoAdDialog* dialog) {
    // Unscaled time keeps the delay the same when the game's time is slowed or paused.
    co_await Engine::WaitUnscaled(BACK_DELAY);
    ScreenWidgets::SetShown(dialog->btnBack, true);
}

// Needs a non-null info, which the caller's comparison with the loaded advert ensures. Either
// texture may be missing, and then its image stays clear.
void ZuvoAdDialog::ShowPictures() {
    if (img && info->ADTexture) img->SetTexture(info->ADTexture->id, info->ADTexture->size);
    if (QRCode && info->QRCodeTexture) QRCode->SetPixels(*info->QRCodeTexture);
}

void ZuvoAdDialog::OnUIClose() {
    StopRoutine(backLater_);
    // Clearing info also makes a picture callback that arrives later fail its comparison.
    info = nullptr;
    onReward = nullptr;
    if (GameClient::Client* client = GameClient::Client::Ins(); client && client->Ads)
        client->Ads->CloseZuvoAd();
    KUI::UIBehaviour::OnUIClose();
}

void ZuvoAdDialog::GetReward() {
    if (!info) return;
    if (info->IsRewarded) {
        CommonTip::Show(ALREADY_REWARDED);
        return;
    }
    Engine::Ref<ZuvoAdDialog> self(this);
    // Copied because Back can close the dialog, and OnUIClose clears onReward before the handler
    // is called.
    const GameClient::ZuvoRewardHandler handler = onReward;
    info->GetReward([self, handler](bool rewarded) {
        // Back acts on the top of the stack, so the test keeps it from closing another dialog that
        // now covers this one. The handler is told of a refusal as well.
        if (rewarded && self && DialogStack::IsOnTop(self->GetNode())) DialogStack::Back();
        if (handler) handler(rewarded);
    });
}

void ZuvoAdDialog::OnCloseClick() { DialogStack::Back(); }

// Registers once; the strings are the field names templates use.
void ZuvoAdDialog::Register() {
    static const bool registered = [] {
        Engine::TypeRegistry::Register<ZuvoAdDialog>("ZuvoAdDialog")
            .Field("img", &ZuvoAdDialog::img)
            .Field("QRCode", &ZuvoAdDialog::QRCode)
            .Field("btnBack", &ZuvoAdDialog::btnBack)
            .Field("btnReward", &ZuvoAdDialog::btnReward)
            .Field("goInstall", &ZuvoAdDialog::goInstall)
            .Field("goView", &ZuvoAdDialog::goView);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
