// Building a board from the level record and laying it out.
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Routine.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/layout/BoardLayout.h"
#include "game/manager/CommandManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "game/pools/BallManager.h"
#include "game/pools/BottleManager.h"

namespace Game {

namespace {

// Why the board cannot hold the level, or empty when it can.
std::string WhyUnfit(const LevelData& data) {
    // BottleCount sizes the first row layout while count is the number of bottles filled, so the
    // larger of the two has to fit.
    const int bottles = std::max(data.BottleCount, data.count);
    if (bottles > BoardLayout::MAX_BOTTLES)
        return std::to_string(bottles) + " bottles, more than the " +
               std::to_string(BoardLayout::MAX_BOTTLES) + " of the board";
    for (std::size_t i = 0; i < data.InfoList.size(); ++i) {
        int balls = 0;
        for (int code : data.InfoList[i].InfoList) {
            if (code < 0 || code > 8)
                return "colour code " + std::to_string(code) + " in bottle " +
                       std::to_string(i + 1);
            // Zero marks an empty place and takes no room: the codes 3, 0, 3, 5 are three balls.
            if (code != 0) ++balls;
        }
        if (balls > BOTTLE_CAPACITY)
            return std::to_string(balls) + " balls in bottle " + std::to_string(i + 1) +
                   ", more than it holds";
    }
    return {};
}

// Holds the win check, and the clock bonus of bottles built complete, while a board is built.
class BuildScope {
public:
    explicit BuildScope(bool& building) : building_(building) { building_ = true; }
    // Runs on every way out of the scope, so an exception from InstantiateBall cannot leave the
    // board marked as building. It sets false rather than the earlier value, so scopes must not be
    // nested: the inner one would end the hold of the outer.
    ~BuildScope() { building_ = false; }
    // A copy's destructor would clear the flag while the build is still going on.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    bool& building_;
};

}  // namespace

void GameManager::CopySkins(bool withWallpaper) {
    const GameClient::ShopModule* shop = Modules::Shop();
    if (!shop) return;
    // A style the shop has not chosen leaves the ID as it was, so the default or the last skin
    // stays in play.
    if (shop->currentBallStyleInfo) currentBallID = shop->currentBallStyleInfo->ID;
    if (shop->currentBuretStyleInfo) currentBuretID = shop->currentBuretStyleInfo->ID;
    if (withWallpaper && shop->currentWallPaperStyleInfo)
        currentWallpaperID = shop->currentWallPaperStyleInfo->ID;
}

int GameManager::InitGrid(int childCount) { return BoardLayout::RowCount(childCount); }

void GameManager::ConcelActive() {
    // During a build, res and ResPos still describe the previous board here, so this has to come
    // before BuildBoard overwrites them. On the first build res is 0 and no row is touched.
    for (int row = 0; row < res && row < static_cast<int>(ResPos.size()); ++row)
        if (ResPos[row]) ResPos[row]->SetActive(false);
    RowChildCount.assign(std::max(res, 0), 0);
    index = 0;
}

void GameManager::BottleSort(const std::array<Engine::Ref<Engine::Node>, 3>& anchors) {
    index = 0;
    const int bottles = static_cast<int>(bottlesList.size());
    res = InitGrid(bottles);
    // Only the rows whose use changes are switched: a row switched off and on again would wake
    // every bottle under it anew and stop what its bottles had started (a completion effect).
    for (int row = 0; row < static_cast<int>(anchors.size()); ++row)
        if (anchors[row]) anchors[row]->SetActive(row < res);

    RowChildCount = BoardLayout::RowSizes(bottles);
    k = 0;
    // The row sizes add up to the length of the list, so index stays within the rows computed. The
    // list itself must hold at most 18 bottles, since a fourth row would have no anchor.
    for (const auto& bottle : bottlesList) {
        if (!bottle) continue;
        // With seven bottles the sizes are {4, 3}: the fifth bottle finds k at 4, moves on to row
        // 1 and takes slot 0 there.
        if (k >= RowChildCount[index]) {
            ++index;
            k = 0;
        }
        Engine::Node* node = bottle->GetNode();
        node->SetParent(anchors[index].Get(), false);
        // Already under that row, it keeps its place unless sent to the end.
        node->SetAsLastSibling();
        // Set after the parent, because the position is relative to the row. A row of three gets x
        // values of -140, 0 and 140.
        node->SetLocalPosition({BoardLayout::SlotX(k, RowChildCount[index]), 0, 0});
        ++k;
    }
    // Only the sizes are dropped; index stays on the last row filled, which is where the next new
    // bottle goes.
    RowChildCount.clear();
}

// Parents the ball to the bottle and lists it on the board, but does not put it on the bottle's
// stack; the caller does that with Bottle::AddBall. A missing pool or a prefab without a Ball
// throws before anything is listed.
Ball& GameManager::InstantiateBall(Bottle& bottle, int colorNum) {
    BallManager* balls = BallManager::Ins();
    if (!balls) throw std::logic_error("no BallManager in the scene to take balls from");
    Engine::Node* node = balls->InitBall("Prefabs/Ball", {}, bottle.GetNode());
    Ball* ball = node->GetComponent<Ball>();
    if (!ball) throw std::logic_error("\"Prefabs/Ball\" has no Ball");
    ball->Init(colorNum);
    AddBall(*ball);
    return *ball;
}

void GameManager::Init(Engine::Node& root, bool isWin, bool isLoadLevel,
                       const std::function<void()>& callback) {
    // Checked before anything is changed, so a root with too few rows throws while the standing
    // board is still whole.
    if (root.ChildCount() < static_cast<int>(ResPos.size()))
        throw std::invalid_argument(root.Describe() + " needs its three rows to hold a board");
    boardRoot = &root;
    // A board left standing (the level screen shown again) goes back to the pools first.
    ClearBoard();
    BuildBoard(isWin, isLoadLevel);
    // Also runs when BuildBoard refused the level, so a callback must not take for granted that
    // there are bottles.
    if (callback) callback();
    StartPropTutorial(Modules::NowLevel());
}

void GameManager::BuildBoard(bool isWin, bool isLoadLevel) {
    GameClient::LevelModule* level = Modules::Level();
    if (!level) throw std::logic_error("a board needs the level module");
    const int now = level->NowLevel();
    // Holding the shared pointer keeps the level record alive for the whole build, whatever the
    // module does with its own.
    const std::shared_ptr<const LevelData> data = level->GetLevelData(now);
    if (!data) {
        Engine::Log::Error("GameManager.Init: there is no level " + std::to_string(now));
        return;
    }
    // Both refusals come before the counters, the skins and the analytics, so a refused level
    // counts no play and reports no start. The previous board is already gone by then, as Init
    // clears it first.
    if (const std::string why = WhyUnfit(*data); !why.empty()) {
        Engine::Log::Error("GameManager.Init: level " + std::to_string(now) +
                           " does not fit the board: " + why);
        return;
    }

    {
        BuildScope scope(building);
        // A win sequence still waiting belongs to the board that is going.
        StopRoutine(winRoutine);
        winRecorded = winDialogDue = false;
        // So does a prop tutorial still waiting for its first move.
        if (GameClient::GameModule* game = Modules::Game()) game->StopGuideWait();
        // Needs the old res, so it precedes the new row count below. It also puts index back to 0,
        // so new bottles go under the first row until BottleSort spreads them.
        ConcelActive();
        gameState = GameState::Init;
        selectedBottle = nullptr;
        Notify(Link.Level.StopPropHint);

        // A provisional count from the record; BottleSort works it out again from the bottles
        // really on the board.
        res = InitGrid(data->BottleCount);
        RowChildCount.assign(res, 0);
        Engine::Node& root = *boardRoot;
        for (int row = 0; row < static_cast<int>(ResPos.size()); ++row) {
            ResPos[row] = root.Child(row);
            // Rows past res are left as they are here; BottleSort switches them off at the end.
            if (row < res) ResPos[row]->SetActive(true);
        }
        if (!isWin) CopySkins(false);

        const int filled = data->count;
        for (int number = 1; number <= filled; ++number) AddBottle(SpawnBottle(number));
        for (int i = 0; i < filled; ++i) {
            // ClearBoard left the list empty, so entry i is the bottle numbered i + 1 and matches
            // record i.
            Bottle& bottle = *bottlesList[i];
            bottle.Init();
            // Skipped zeros leave no gap: the codes 2, 0, 5 put 2 in the bottom slot and 5 right
            // above it.
            for (int code : data->InfoList[i].InfoList)
                if (code != 0) bottle.AddBall(InstantiateBall(bottle, code));
        }
        AddEmptyBottle(data->EmptyBottleCount);
        // AddEmptyBottle can refuse and add nothing, so the filled bottles are laid out here
        // whatever it returned.
        BottleSort(ResPos);

        ++level->PlayNum;
        level->LeftOverTime = GameClient::LevelModule::LEVEL_TIME;
    }

    if (!isLoadLevel) {
        Modules::Report("Level_Start", {{"level", now}});
        CheckPoint();
    }
    if (Modules::ArrowHintsShown())
        for (const auto& bottle : bottlesList)
            if (bottle) bottle->StopHintArrow();
}

void GameManager::StartPropTutorial(int level) {
    GameClient::GameModule* game = Modules::Game();
    const GameClient::ClientConfig* config = Modules::Config();
    if (!game || !config) return;
    auto pointAt = [](int pronType) {
        // Captures only the button number and looks the manager up when called, since the call may
        // come much later, after the first move; with no manager left it does nothing.
        return [pronType] {
            if (GameManager* manager = GameManager::Ins())
                Notify(manager->Link.Level.PlayPronGuide, pronType);
        };
    };
    // The undo tutorial needs a move to undo, so it waits for the first one.
    if (level == config->back_rune_unlock)
        game->CheckGuide(true, pointAt(1));
    else if (level == config->transform_rune_unlock)
        game->CheckGuide(false, pointAt(2));
    else if (level == config->seek_rune_unlock)
        game->CheckGuide(false, pointAt(3));
}

void GameManager::CheckPoint() {
    static constexpr int MILESTONES[] = {1,   5,   10,   20,   50,   100,  200,
                                         300, 500, 1000, 1500, 2000, 2500, 3000};
    const int now = Modules::NowLevel();
    // Only an exact match reports: level 50 sends Level_Start_50, level 51 sends nothing.
    for (int milestone : MILESTONES)
        if (now == milestone)
            Modules::Report("Level_Start_" + std::to_string(milestone), {{"level", now}});
}

// Tests the unlock levels in the same order as StartPropTutorial, so both pick the same prop if
// two levels coincide. GuideType is not in button order: Transform goes with button 2 and Magic
// with button 3, so one cannot be cast to the other.
void GameManager::ShowGuide() {
    const GameClient::ClientConfig* config = Modules::Config();
    if (!config) return;
    const int now = Modules::NowLevel();
    if (now == config->back_rune_unlock)
        Notify(Link.Guide.ShowGuideDialog, GuideType::Revoke);
    else if (now == config->transform_rune_unlock)
        Notify(Link.Guide.ShowGuideDialog, GuideType::Transform);
    else if (now == config->seek_rune_unlock)
        Notify(Link.Guide.ShowGuideDialog, GuideType::Magic);
}

void GameManager::ShowGuide(int level) { StartRoutine(ShowGuideBoard(this, level)); }

Engine::Routine GameManager::ShowGuideBoard(GameManager* self, int level) {
    co_await Engine::WaitSeconds(GUIDE_BOARD_DELAY_SECONDS);
    const BoardLink::Tutorial& guide = self->Link.Guide;
    // Asked after the wait, so an overlay opened in the meantime is resumed rather than shown
    // again. With no IsGuideBoardOpen hook it counts as closed.
    if (guide.IsGuideBoardOpen && guide.IsGuideBoardOpen())
        Notify(guide.ResumeGuide, level);
    else
        Notify(guide.ShowGuideBoard, level);
}

}  // namespace Game
