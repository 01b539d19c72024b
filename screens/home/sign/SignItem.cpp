/*
 * Draws one calendar day from the data handed to SetData, which resets the cell and then ticks it
 * if the streak covers that day.
 */
#include "screens/home/sign/SignItem.h"

#include <string>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "screens/common/ScreenWidgets.h"

namespace UI {

using KPlugin::Localization::LocalizedUtil;

// Records the tick's own scale before SetTick enlarges it; later the animation would need this
// value to end on. Without a tick image it stays 1.
void SignItem::OnCreated() {
    if (imgTick) tickScale = imgTick->GetNode()->LocalScale();
}

void SignItem::SetData(const GameClient::SignItemInfo& info) {
    Data = info;
    SetOrigin();
    const GameClient::Client* client = GameClient::Client::Ins();
    // With a streak of 3, days 1 to 3 are ticked and day 4 stays plain.
    if (client && client->Sign && client->Sign->DayNum >= Data.data.DayNum) SetTick();
}

void SignItem::SetOrigin() {
    // Back to a plain day: a cell highlighted at an earlier showing is not today's any more.
    SetToday(false);
    ScreenWidgets::SetShown(goSigned, false);
    ScreenWidgets::SetShown(goNoSigned, true);
    if (txtDayNum) txtDayNum->SetText(LocalizedUtil::T("SignItem_SetOrigin", {Data.data.DayNum}));
    if (txtCount) txtCount->SetText("+" + std::to_string(Data.data.Count));
    if (imgCurrency) {
        // An empty path keeps the current sprite. Sizing comes after the swap because the native
        // size depends on the sprite.
        if (!Data.ImgPath.empty()) imgCurrency->SetSpriteName(Data.ImgPath);
        imgCurrency->SetNativeSize();
    }
}

void SignItem::SetTick() {
    ScreenWidgets::SetShown(goSigned, true);
    ScreenWidgets::SetShown(goNoSigned, false);
    if (!imgTick) return;
    Engine::Node* tick = imgTick->GetNode();
    tick->SetLocalScale({TICK_FROM_SCALE, TICK_FROM_SCALE, TICK_FROM_SCALE});
    // Unscaled, so the tick lands even while game time is stopped.
    Engine::Tweens::Scale(tick, tickScale, TICK_SECONDS).SetTimeMode(Engine::TimeMode::Unscaled);
}

// The two backgrounds are switched together, so one replaces the other.
void SignItem::SetToday(bool show) {
    ScreenWidgets::SetShown(imgToday, show);
    ScreenWidgets::SetShown(imgNormal, !show);
}

void SignItem::Register() {
    Engine::TypeRegistry::Register<SignItem>("SignItem")
        .Field("goSigned", &SignItem::goSigned)
        .Field("goNoSigned", &SignItem::goNoSigned)
        .Field("imgNormal", &SignItem::imgNormal)
        .Field("imgToday", &SignItem::imgToday)
        .Field("imgTick", &SignItem::imgTick)
        .Field("imgCurrency", &SignItem::imgCurrency)
        .Field("txtDayNum", &SignItem::txtDayNum)
        .Field("txtCount", &SignItem::txtCount);
}

}  // namespace UI
