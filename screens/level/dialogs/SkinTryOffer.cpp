/*
 * Draws a skin the player lacks, shows it, and puts it on the running level after a rewarded
 * video. A refresh must come first: it reads the module's three lists of missing styles and leaves
 * the drawn kind, the style ID and the offer flag in the component, and the button works from
 * those. After the video, bottles and balls change on the board at once, while a wallpaper goes
 * through a delayed step.
 */
#include "screens/level/dialogs/SkinTryOffer.h"

#include <string>
#include <vector>

#include "client/Client.h"
#include "client/Tips.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/core/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/SpriteLookup.h"
#include "game/manager/GameManager.h"
#include "screens/common/Analytics.h"
#include "screens/home/ModMenu.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/dialogs/LevelFlow.h"

namespace UI {

using KPlugin::Localization::LocalizedUtil;

namespace {

constexpr float WALLPAPER_DELAY_SECONDS = 0.1f;
// The analytics catalogue knows the try under the pause dialog's name, whichever dialog offers it.
constexpr const char* REPORTED_SCREEN = "GamePauseDialog";

// Points to the module's own list without copying it, so the result is good only as long as that
// list stands. Null comes back only for a kind outside the three, which the draw does not produce.
const std::vector<int>* StylesLeft(const GameClient::GameModule& game, int kind) {
    switch (kind) {
        case SkinTryOffer::WallPaper:
            return &game.listwallpaperdonthaveInfos;
        case SkinTryOffer::Buret:
            return &game.listBuretDontHaveInfos;
        case SkinTryOffer::Ball:
            return &game.listBallDontHaveInfos;
        default:
            return nullptr;
    }
}

struct KindLook {
    const char* textKey;
    const char* spritePrefix;
    const char* spriteSuffix;
};

// The sprite name is prefix, style ID and suffix in a row: bottle style 4 gives Style4_Try_buret
// and wallpaper 4 gives WallPaper_Try_4.
KindLook LookOf(int kind) {
    switch (kind) {
        case SkinTryOffer::Buret:
            return {"UI_TRY_BURET", "Style", "_Try_buret"};
        case SkinTryOffer::Ball:
            return {"UI_TRY_BALL", "Style", "_Try_Ball"};
        default:
            return {"UI_TRY_WALLPAPER", "WallPaper_Try_", ""};
    }
}

void ReportTry(const char* anyEvent, const char* tryEvent, int id) {
    Analytics::Report(
        anyEvent, {{"scenes", std::string("TrySkin")}, {"local", std::string(REPORTED_SCREEN)}});
    Analytics::Report(
        tryEvent, {{"tryid", static_cast<double>(id)}, {"local", std::string(REPORTED_SCREEN)}});
}

}  // namespace

void SkinTryOffer::OnRefreshPaper() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    const GameClient::GameModule& game = *client->Game;
    hasOffer_ = !(game.listwallpaperdonthaveInfos.empty() && game.listBuretDontHaveInfos.empty() &&
                  game.listBallDontHaveInfos.empty());
    if (trySkinIMG) trySkinIMG->GetNode()->SetActive(hasOffer_);
    if (allWallpaperUnlock) allWallpaperUnlock->SetActive(!hasOffer_);
    if (!hasOffer_) return;

    // The loop can end because the check above found at least one list with entries. The upper
    // bound is exclusive, so 3 yields the kinds 0 to 2.
    do seed = Engine::Random::Range(0, 3);
    while (StylesLeft(game, seed)->empty());
    const std::vector<int>& styles = *StylesLeft(game, seed);
    // The list holds style IDs, not positions: with 3, 7 and 9 left, index 1 draws style 7.
    trySkinRandomNum =
        styles[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(styles.size())))];

    const KindLook look = LookOf(seed);
    if (InfoText) InfoText->SetText(LocalizedUtil::T(look.textKey));
    if (trySkinIMG) {
        trySkinIMG->SetSpriteName(look.spritePrefix + std::to_string(trySkinRandomNum) +
                                  look.spriteSuffix);
        trySkinIMG->SetNativeSize();
    }
}

void SkinTryOffer::BtnTrySkin(std::function<void()> onApplied, bool reportDelayed) {
    if (!hasOffer_) return;
    // Kind and ID are copied now, because a refresh while the video runs would draw another skin;
    // the player gets the one that was on offer at the tap.
    const int kind = seed;
    const int id = trySkinRandomNum;
    ReportTry("Ad_Reward_Any_Click", "Ad_Reward_TrySkin_Click", id);
    GameClient::Utility::Ads_ShowVideo([kind, id, onApplied = std::move(onApplied), reportDelayed] {
        ReportTry("Ad_Reward_Any_Finish", "Ad_Reward_TrySkin_Finish", id);
        Game::GameManager* manager = Game::GameManager::Ins();
        if (kind == WallPaper) {
            // The ID is set at once, but the picture, the tip and the callback wait for the
            // delayed step, and without a menu to run it they do not come.
            if (manager) manager->currentWallpaperID = id;
            ModMenu* menu = ModMenu::Ins();
            if (!menu) return;
            menu->CallAfter(
                WALLPAPER_DELAY_SECONDS,
                [id, onApplied, reportDelayed] {
                    if (reportDelayed)
                        Analytics::Report("Ad_Reward_Any_Finish",
                                          {{"scene", std::string("TrySkin")},
                                           {"local", std::string(REPORTED_SCREEN)}});
                    GameClient::ShowTip(LocalizedUtil::T("GamePauseDialog_GetSuccess"));
                    if (GameClient::Client* client = GameClient::Client::Ins())
                        client->Game->ChangeWallPaperInGame(id);
                    if (onApplied) onApplied();
                },
                Engine::TimeMode::Unscaled);
            return;
        }
        // Bottles and balls are tried on the board in play; without a level screen there is none.
        GameBoard* board = GameBoard::Ins();
        if (!manager || !board) return;
        (kind == Buret ? manager->currentBuretID : manager->currentBallID) = id;
        // The call takes no style, so the ID has to be in the manager by now.
        board->ChangeGameStyle();
        GameClient::ShowTip(LocalizedUtil::T("GamePauseDialog_GetSuccess"));
        if (onApplied) onApplied();
    });
}

void SkinTryOffer::Register() {
    Engine::TypeRegistry::Register<SkinTryOffer>("SkinTryOffer")
        .Field("InfoText", &SkinTryOffer::InfoText)
        .Field("trySkinIMG", &SkinTryOffer::trySkinIMG)
        .Field("allWallpaperUnlock", &SkinTryOffer::allWallpaperUnlock);
}

}  // namespace UI
