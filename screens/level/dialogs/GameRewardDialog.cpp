/*
 * Shows one reward on a card and hands control back when the player confirms. Show packs the item
 * and the callback into the dialog's arguments. OnUIShow unpacks them by position and type, clears
 * what an earlier showing left behind and lets ShowItem turn on the matching views. OnConfirmClick
 * then resets the chest progress, runs the callback and goes back on the dialog stack, in that
 * order.
 */
#include "screens/level/dialogs/GameRewardDialog.h"

#include <any>
#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/modules/GameModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"

namespace UI {

namespace {

// A missing node, or one without a UiImage, is skipped, so a child that is no picture does not
// disturb the loops in ShowItem.
void Paint(Engine::Node* node, const std::string& sprite) {
    if (!node) return;
    if (auto* image = node->GetComponent<Engine::UiImage>()) image->SetSpriteName(sprite);
}

}  // namespace

void GameRewardDialog::Show(const UnLokcItem& item, std::function<void()> callback) {
    DialogStack::Overlay(PrefabName, {item, std::move(callback)});
}

void GameRewardDialog::OnCreated() {
    // The card starts turning only when the panel's scale animation has ended. The dialog may be
    // gone by then, hence the checked reference in place of this.
    Engine::Ref<GameRewardDialog> self(this);
    if (panel)
        SUtility::UI_DialogAnimation_Scale(*panel, [self] {
            if (self && self->card) self->card->StartFront();
        });
    ScreenWidgets::Bind(confirmBtn, this, &GameRewardDialog::OnConfirmClick);
}

void GameRewardDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<GameRewardDialog>::OnUIShow(args);
    GameClient::Utility::Ads_ShowBanner();
    // Cleared first, so a showing without a callback cannot run the one from the showing before.
    callBack = nullptr;
    // The pointer form of any_cast gives null unless the stored type is exactly
    // std::function<void()>. A bare lambda placed in the arguments would be ignored.
    if (args.size() > 1)
        if (const auto* callback = std::any_cast<std::function<void()>>(&args[1]))
            callBack = *callback;
    // ShowItem only turns views on, so everything from an earlier reward has to be off before it
    // runs.
    for (const auto& view : {itemBG1, itemBG2, coinItem, ballItem, burstItem, wallPaperItem})
        if (view) view->SetActive(false);
    if (args.empty()) return;
    const auto* item = std::any_cast<UnLokcItem>(&args[0]);
    if (!item) return;
    curUnLokcItem = *item;
    ShowItem(curUnLokcItem);
}

void GameRewardDialog::ShowItem(const UnLokcItem& item) {
    // For styles the number picks the sprite set: ball style 3 paints its first two children with
    // Style3_Ball1 and Style3_Ball2. For coins the number is the amount, and this string is not
    // used.
    const std::string style = "Style" + std::to_string(item.number);
    auto show = [](const Engine::Ref<Engine::Node>& background,
                   const Engine::Ref<Engine::Node>& view) {
        if (background) background->SetActive(true);
        if (view) view->SetActive(true);
        return view.Get();
    };
    switch (item.type) {
        case UnlockType::Ball:
            if (Engine::Node* balls = show(itemBG1, ballItem))
                for (int k = 0; k < balls->ChildCount(); ++k)
                    Paint(balls->Child(k), style + "_Ball" + std::to_string(k + 1));
            break;
        case UnlockType::Burst:
            if (Engine::Node* bottles = show(itemBG2, burstItem))
                for (int k = 0; k < bottles->ChildCount(); ++k)
                    Paint(bottles->Child(k), style + "_buret");
            break;
        case UnlockType::WallPaper:
            if (Engine::Node* wallpaper = show(itemBG2, wallPaperItem);
                wallpaper && wallpaper->ChildCount() > 0)
                Paint(wallpaper->Child(0), style + "_WallPaper_shop");
            break;
        case UnlockType::Coin:
            show(itemBG1, coinItem);
            if (coinText) coinText->SetText(std::to_string(item.number));
            break;
    }
}

void GameRewardDialog::OnConfirmClick() {
    // Whoever opened it, a confirmed reward spends the chest's progress.
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Game->SetProGressBarNum(0);
    // Run from a copy, because the callback may close this dialog or show it again, and replacing
    // callBack while it executes would destroy the running function.
    const std::function<void()> callback = callBack;
    if (callback) callback();
    DialogStack::Back();
}

void GameRewardDialog::Register() {
    Engine::TypeRegistry::Register<GameRewardDialog>("GameRewardDialog")
        .Field("panel", &GameRewardDialog::panel)
        .Field("card", &GameRewardDialog::card)
        .Field("coinText", &GameRewardDialog::coinText)
        .Field("confirmBtn", &GameRewardDialog::confirmBtn)
        .Field("coinItem", &GameRewardDialog::coinItem)
        .Field("ballItem", &GameRewardDialog::ballItem)
        .Field("burstItem", &GameRewardDialog::burstItem)
        .Field("wallPaperItem", &GameRewardDialog::wallPaperItem)
        .Field("itemBG1", &GameRewardDialog::itemBG1)
        .Field("itemBG2", &GameRewardDialog::itemBG2);
}

}  // namespace UI
