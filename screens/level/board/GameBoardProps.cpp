// The three prop buttons (undo, shuffle, auto-finish) and how they are drawn.
#include <string>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/RectTransform.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/offers/BuyPropDialog.h"
#include "screens/tips/CommonTip.h"

namespace UI {

using GameClient::ClientConfig;
using GameClient::GameModule;
using KPlugin::Localization::LocalizedUtil;

// One prop: where its unlock level and count live, what it does, and what it tells the player.
struct GameBoard::Prop {
    // Runs the three prop buttons through one shared routine and draws the whole prop bar. Each
    // button describes its prop as a table of member pointers and keys, and the shared routine
    // checks lock, stock and result in that order before it charges. The drawing half sets locks,
    // counts and badges from the level and the stock, and closes the slots up when the
    // extra-bottle button goes.
    int ClientConfig::*unlockLevel;
    int (GameModule::*count)() const;
    void (GameModule::*setCount)(int);
    // Returns whether the prop did anything; a false result costs the player nothing.
    bool (Game::GameManager::*run)();
    GameClient::PropItemType buyType;
    const char* lockedTip;
    const char* event;
    // A refusal is explained to the player (undo with nothing to undo).
    const char* refusedTip;
};

namespace {

constexpr const char* INFINITE_COUNT = "∞";
constexpr const char* BUY_MARK = "✚";
// The font draws "∞" no taller than a small letter; at the digits' size it is a smudge on the
// badge, so it is drawn this much larger; its line is then taller than the badge, which its
// small glyph still sits inside.
constexpr float INFINITE_SIZE_FACTOR = 1.6f;

// Zero shows the buy mark, which matches UseProp: at zero a tap on a charged prop opens the
// purchase dialog.
std::string CountText(int count) { return count > 0 ? std::to_string(count) : BUY_MARK; }

using ScreenWidgets::SetShown;

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A prop slot shows when the button in it does.
bool SlotShown(const Engine::Node& slot) {
    for (const Engine::Node* child : slot.Children())
        if (child->ActiveSelf()) return true;
    return false;
}

}  // namespace

void GameBoard::OnRevokeClick() {
    static const Prop undo{&ClientConfig::back_rune_unlock,
                           &GameModule::PropRevokeNum,
                           &GameModule::SetPropRevokeNum,
                           &Game::GameManager::Undo,
                           GameClient::PropItemType::Prop_Revoke,
                           "UI_GAMEBOARD_CONTENT_PROP_REVOKE",
                           "UseBackRune",
                           "UI_GAMEBOARD_ONREVOKECLICK"};
    UseProp(undo);
}

void GameBoard::OnTransformClick() {
    // The table is static and holds only constants and member pointers, so one copy serves every
    // tap; the live objects are looked up in UseProp. With no refusedTip, a refused shuffle passes
    // silently.
    static const Prop shuffle{&ClientConfig::transform_rune_unlock,
                              &GameModule::PropTransNum,
                              &GameModule::SetPropTransNum,
                              &Game::GameManager::transformBall,
                              GameClient::PropItemType::Prop_Trans,
                              "UI_GAMEBOARD_CONTENT_PROP_TRANS",
                              "UseTransformRune",
                              nullptr};
    UseProp(shuffle);
}

void GameBoard::OnAutoFinishClick() {
    static const Prop autoFinish{&ClientConfig::seek_rune_unlock,
                                 &GameModule::PropMagicNum,
                                 &GameModule::SetPropMagicNum,
                                 &Game::GameManager::AutoFinish,
                                 GameClient::PropItemType::Prop_Magic,
                                 "UI_GAMEBOARD_CONTENT_PROP_AUTO",
                                 "UseSeekRune",
                                 nullptr};
    UseProp(autoFinish);
}

void GameBoard::UseProp(const Prop& prop) {
    GameModule* game = Game::Modules::Game();
    const ClientConfig* config = Game::Modules::Config();
    Game::GameManager* manager = Game::GameManager::Ins();
    if (!game || !config || !manager) return;
    const int level = Game::Modules::NowLevel();
    const int unlock = config->*prop.unlockLevel;
    // A tap on the unlock level ends the finger hint, whether or not the prop then runs.
    if (seq.IsActive() && level == unlock) seq.Kill();
    if (level < unlock) {
        CommonTip::Show(LocalizedUtil::T(prop.lockedTip, {unlock}));
        return;
    }
    // On the unlock level the prop is the tutorial's and free.
    const bool charged = level > unlock;
    // With an unlock level of 5, level 4 only gets the locked tip, level 5 runs the prop for free
    // whatever the stock, and level 6 needs a count of at least 1.
    if (charged && (game->*prop.count)() <= 0) {
        BuyPropDialog::Show(prop.buyType);
        return;
    }
    // The prop runs before anything is charged, so a refused one keeps its count and is not
    // reported either.
    if (!(manager->*prop.run)()) {
        if (prop.refusedTip) CommonTip::ShowKey(prop.refusedTip);
        return;
    }
    if (charged) (game->*prop.setCount)((game->*prop.count)() - 1);
    // The count is read again here, so "have" is what remains after the charge: with 3 in stock
    // the report says 2, or 3 on the free level.
    Game::Modules::Report(prop.event, {{"level", level}, {"have", (game->*prop.count)()}});
}

void GameBoard::ReFreshPropCount() {
    const GameModule* game = Game::Modules::Game();
    const ClientConfig* config = Game::Modules::Config();
    if (!game || !config) return;
    const int level = Game::Modules::NowLevel();
    // Lock and button use opposite tests on the same level, so exactly one of the two is shown for
    // a prop.
    SetShown(revokeLock, level < config->back_rune_unlock);
    SetShown(transLock, level < config->transform_rune_unlock);
    SetShown(autoLock, level < config->seek_rune_unlock);
    SetShown(goRevoke, level >= config->back_rune_unlock);
    SetShown(goTrans, level >= config->transform_rune_unlock);
    SetShown(goAuto, level >= config->seek_rune_unlock);
    SetText(revokeNUm, CountText(game->PropRevokeNum()));
    SetText(magicNum, CountText(game->PropMagicNum()));
    SetText(transNum, CountText(game->PropTransNum()));
    // This has to follow the plain counts, as it overwrites one of them: on the unlock level the
    // prop is free, so the stock would mislead.
    if (level == config->back_rune_unlock)
        SetText(revokeNUm, INFINITE_COUNT);
    else if (level == config->seek_rune_unlock)
        SetText(magicNum, INFINITE_COUNT);
    else if (level == config->transform_rune_unlock)
        SetText(transNum, INFINITE_COUNT);

    // The badges are sized by the text they hold, so this call must come after all three texts are
    // set.
    FitCountBadges();

    const GameClient::Client* client = Game::Modules::Client();
    // The same test as in OnAddBottleClick, so the button shows the stock the next tap will draw
    // from.
    if (client && client->Player && client->Player->IsVip() && game->PropBottleVipNum() > 0) {
        SetShown(bottleVipTimes, true);
        SetText(bottleVipNum, std::to_string(game->PropBottleVipNum()));
        for (const auto* node : {&bottleTimes, &addBottle, &bottleAds}) SetShown(*node, false);
        return;
    }
    SetShown(bottleVipTimes, false);
    // An empty stock shows the add and ad marks in place of the count, and a tap then opens the
    // purchase dialog.
    const bool buy = game->PropBottleNum() <= 0;
    SetShown(addBottle, buy);
    SetShown(bottleTimes, !buy);
    SetShown(bottleAds, buy);
    SetText(bottleNum, std::to_string(game->PropBottleNum()));
}

void GameBoard::FitCountBadges() {
    // The size is read once, before any text is enlarged. Reading it again later could pick up an
    // already enlarged size and grow the digits with each refresh.
    if (countFontSize == 0 && revokeNUm) countFontSize = revokeNUm->FontSize();
    if (countFontSize == 0) return;
    for (const auto* count : {&revokeNUm, &magicNum, &transNum}) {
        if (!*count) continue;
        // With digits at size 30 the infinity sign is drawn at 48. Both size and overflow are set
        // back for ordinary counts, because the same text changes between the two from level to
        // level.
        const bool infinite = (*count)->GetText() == INFINITE_COUNT;
        (*count)->SetFontSize(infinite ? static_cast<int>(countFontSize * INFINITE_SIZE_FACTOR)
                                       : countFontSize);
        (*count)->SetVerticalOverflow(infinite ? Engine::VerticalWrapMode::Overflow
                                               : Engine::VerticalWrapMode::Truncate);
    }
}

void GameBoard::ShowBottleButton(bool shown) {
    SetShown(btnBottle, shown);
    // The slots are judged by their active children, so the button's new state has to be set
    // first.
    ArrangeProps();
}

// The shown props keep the template's spacing and stay centred on the bar, so hiding the
// extra-bottle button after it was used leaves no hole at the end of the bar.
void GameBoard::ArrangeProps() {
    if (!btnBottle || !btnBottle->GetNode()->Parent()) return;
    // The button sits in a slot and the slot in the bar, so the bar is two levels up.
    const Engine::Node* bar = btnBottle->GetNode()->Parent()->Parent();
    if (!bar) return;
    std::vector<Engine::RectTransform*> slots;
    for (Engine::Node* slot : bar->Children())
        if (auto* rect = slot->GetComponent<Engine::RectTransform>()) slots.push_back(rect);
    // The template positions are kept because this method moves the slots itself; measuring from
    // moved slots would let the shift add up from call to call. They are read again only if the
    // number of slots changes.
    if (propSlotX.size() != slots.size()) {
        propSlotX.clear();
        for (const Engine::RectTransform* rect : slots)
            propSlotX.push_back(rect->AnchoredPosition().x);
    }
    std::vector<Engine::RectTransform*> shown;
    for (Engine::RectTransform* rect : slots)
        if (SlotShown(*rect->GetNode())) shown.push_back(rect);
    if (shown.empty()) return;
    // The shift is the centre of the first positions in use minus the centre of them all. For
    // slots at -300, -100, 100 and 300 with three shown, that is -100 - 0, so the three move to
    // -200, 0 and 200. With all four shown the shift is 0 and each slot returns to its template
    // place.
    const float shift = (propSlotX.front() + propSlotX[shown.size() - 1]) / 2 -
                        (propSlotX.front() + propSlotX.back()) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Engine::Vector2 at = shown[i]->AnchoredPosition();
        shown[i]->SetAnchoredPosition({propSlotX[i] - shift, at.y});
    }
}

}  // namespace UI
