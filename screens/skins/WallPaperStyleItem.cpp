#include "screens/skins/WallPaperStyleItem.h"

#include <string>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/PlayerModule.h"
#include "client/modules/ShopModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/common/Analytics.h"
#include "screens/common/LaterScreens.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/MainBoard.h"
#include "screens/level/effects/UnlockItemDialog.h"

namespace UI {

namespace {

GameClient::Client* Running() { return GameClient::Client::Ins(); }

std::string SpriteOf(int number) {
    return "Style" + std::to_string(number + 1) + "_WallPaper_shop";
}

void ReportChange() {
    GameClient::Client* client = Running();
    if (!client) return;
    Analytics::Report("ChangeWallpaper",
                      {{"level", static_cast<double>(client->Level->NowLevel())},
                       {"id", static_cast<double>(client->Game->CurrentPaperIndex)}});
}

void OpenVip() { LaterScreens::Open("ShopDialog", "VIPDialog"); }

}  // namespace

void WallPaperStyleItem::OnCreated() {
    StyleItem::OnCreated();
    ScreenWidgets::Bind(vipBtn, this, &WallPaperStyleItem::OnVipClick);
}

bool WallPaperStyleItem::InUse() const {
    GameClient::Client* client = Running();
    const auto* inUse = client ? client->Shop->currentWallPaperStyleInfo : nullptr;
    return Info && inUse && inUse->ID == Info->ID;
}

void WallPaperStyleItem::Refresh() {
    GameClient::Client* client = Running();
    if (!client) return;
    auto& list = client->Shop->listWallPaperStyleInfos;
    if (number < 0 || number >= static_cast<int>(list.size())) return;
    Info = &list[static_cast<std::size_t>(number)];
    ShowPrice(Info->Price);
    if (!items.empty()) ShowSprite(items[0], SpriteOf(number));
    // A VIP wallpaper is never bought: it is there for whoever is VIP, so it stays unlocked in
    // the catalogue (and in the next save).
    if (Info->IsVip) Info->IsLock = false;
    const bool used = InUse();
    ShowUse(used, Info->IsLock);
    ScreenWidgets::SetShown(vipBtn, Info->IsVip && !used);
    ScreenWidgets::SetShown(unlockBtn, !Info->IsVip && Info->IsLock);
    ScreenWidgets::SetShown(curInfo, !Info->IsLock && used);
    ScreenWidgets::SetShown(ImgUnlock, !Info->IsVip && !Info->IsLock && !used);
}

void WallPaperStyleItem::OnUnlockClick() {
    if (!Info) return;
    UnlockItemDialog::Show(Info->Price, Info->ID, UnlockType::WallPaper);
    ReportChange();
}

void WallPaperStyleItem::OnPointerClick(const Engine::PointerEventData&) {
    GameClient::Client* client = Running();
    if (!client || !Info) return;
    if (Info->IsVip) {
        if (client->Player->IsVip()) {
            Choose(false);
        } else {
            PutToggleBack();
            OpenVip();
        }
    } else if (Info->IsLock) {
        PutToggleBack();
        OnUnlockClick();
    } else {
        Choose(true);
    }
}

void WallPaperStyleItem::OnVipClick() {
    GameClient::Client* client = Running();
    if (!client || !Info) return;
    if (!Info->IsVip || !client->Player->IsVip())
        OpenVip();
    else
        Choose(false);
}

void WallPaperStyleItem::Choose(bool report) {
    GameClient::Client* client = Running();
    client->Shop->currentWallPaperStyleInfo = Info;
    if (MainBoard* home = MainBoard::Ins()) home->ChangeBGSistyle();
    if (report) ReportChange();
    Refresh();
    client->Save();
    GameClient::GameModule::EventRefreshWallpaperItem.Trigger();
}

void WallPaperStyleItem::PutToggleBack() {
    if (toggle) toggle->SetIsOnWithoutNotify(InUse());
}

void WallPaperStyleItem::Register() {
    Engine::TypeRegistry::Register<WallPaperStyleItem>("WallPaperStyleItem")
        .Base<StyleItem>()
        .Field("vipBtn", &WallPaperStyleItem::vipBtn)
        .Field("curInfo", &WallPaperStyleItem::curInfo);
}

}  // namespace UI
