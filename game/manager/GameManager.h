#pragma once
// The board manager of the running level: the bottles and balls, the selection, the moves and
// their undo, the props, building a level and laying it out, the win sequence and the ways to
// leave a board (restart, next level, a jump from the debug console). Screens reach the running
// level through Ins(); taps reach it from the bottles.
//
// Level data, the clock, stars, skins and rewards come from the client's modules; what the core
// asks of the screens goes through `Link` (game/link/BoardLink.h), which may stay empty.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "foundation/engine/Singleton.h"
#include "game/link/BoardLink.h"

namespace GameClient {
class LevelModule;
}

namespace Game {

class Ball;
class Bottle;

enum class GameState : int { Init, Playing, End, Ready };

class GameManager final : public Singleton<GameManager> {
public:
    // The enciphered setting of the vibration switch.
    static constexpr std::string_view isVibrate = "_isVibrate";
    static constexpr int DEFAULT_SKIN_ID = 1;
    static constexpr float WIN_DIALOG_DELAY_SECONDS = 1;
    static constexpr float GUIDE_BOARD_DELAY_SECONDS = 0.1f;

    // Only ever set to Init, when a level is built.
    GameState gameState = GameState::Init;
    // In creation order.
    std::vector<Engine::Ref<Bottle>> bottlesList;
    std::vector<Engine::Ref<Ball>> ballsList;
    // Falling snow, shown by the home screen and hidden on the level screen.
    Engine::Ref<Engine::Node> snowFX;
    // The row anchors: the board root's first three children.
    std::array<Engine::Ref<Engine::Node>, 3> ResPos;
    // The row a new bottle goes under; during a layout, the row being filled.
    int index = 0;
    // Rows in use.
    int res = 0;
    // Bottles per row, during a layout.
    std::vector<int> RowChildCount;
    // Bottles placed in the current row, during a layout.
    int k = 0;
    // The skins in play, copied from the shop module.
    int currentBallID = DEFAULT_SKIN_ID;
    int currentBuretID = DEFAULT_SKIN_ID;
    int currentWallpaperID = DEFAULT_SKIN_ID;
    // The bottle whose top ball is lifted.
    Engine::Ref<Bottle> selectedBottle;
    // The extra bottle was taken in this level.
    bool isGet = false;
    BoardLink Link;

    // Vibration on finished bottles; on unless switched off.
    static bool IsVibrate();
    static void SetIsVibrate(bool on);

    // A tap on a bottle that is neither Init nor Finish: lift, put back, switch or move.
    void OnBottleClick(Bottle& bottle);
    // Puts a lifted ball back, then takes the last move back; false (refused) when there is none
    // or it completed a bottle.
    bool Undo();
    void AddBottle(Bottle& bottle);
    void AddBall(Ball& ball);

    // The shuffle: every loose ball is dealt again at random. False, changing nothing, when no
    // bottle is Ready or Full.
    bool transformBall();
    // The auto-finish: the first loose bottle gets the four balls of a drawn colour, the rest are
    // dealt again. False, changing nothing, when no bottle is Ready or Full.
    bool AutoFinish();
    // Adds num empty bottles and lays the board out again. Refused (false, nothing added) when the
    // board would pass three rows of six, or when no board has been built.
    bool AddEmptyBottle(int num);

    // Builds the board of the level module's NowLevel under `root` (whose first three children
    // are the rows). isWin: the win sequence already copied the skins; isLoadLevel: no level-start
    // analytics. A level the board cannot hold (more than 18 bottles, a bottle of more than four
    // balls, a code above 8) is refused with an error and nothing is built.
    void Init(Engine::Node& root, bool isWin, bool isLoadLevel,
              const std::function<void()>& callback = {});
    static int InitGrid(int childCount);
    // Rows in use switched off; a fresh RowChildCount; index 0.
    void ConcelActive();
    // Spreads the bottles over the rows under `anchors`, in board order; only the rows in use
    // stay active.
    void BottleSort(const std::array<Engine::Ref<Engine::Node>, 3>& anchors);
    // A ball of colorNum from the pool under `bottle`, listed in ballsList.
    Ball& InstantiateBall(Bottle& bottle, int colorNum);
    // The level-start milestone event of NowLevel, if it has one.
    void CheckPoint();
    // The prop tutorial dialog, on a prop's unlock level.
    void ShowGuide();
    // After 0.1 s, opens the ball tutorial for `level`, or restarts it when it is open.
    void ShowGuide(int level);
    // Every bottle Finish or Empty; reports the success event when so.
    bool IsWin();
    // Starts the win sequence (which ends at once when the board is not won). Held while a board
    // is being built.
    void CheckWin();
    void RestartGame();
    void LoadNextLevel();
    // The debug console's jump: unlocks up to level + 1 and plays it.
    void UnlockLevel(int level);

    // What the ball tutorial points at: the ball to lift (the first Full bottle's top ball, else
    // the first bottle with balls), and the bottle to put it in (the first one, other than the
    // selected, that is empty or takes the lifted ball). Null when there is none.
    Engine::Node* GetGuideBallTarget() const;
    Engine::Node* GetGuideBattleTarget() const;
    Bottle* GetCanMoveBottle() const;

    // Plays an effect clip through the installed audio, if any.
    static void PlaySfx(std::string_view clip);
    // A board is being built: bottles filling up must not win, and the clock is about to restart.
    bool IsBuilding() const { return building; }
    // This board was won; its stars, the unlock and the save are already recorded.
    bool IsWon() const { return winRecorded; }
    // The win dialog of this board is due but not open yet: its level screen was not on top
    // when the wait ended. The level screen opens it when it is on top again.
    bool IsWinDialogDue() const { return winDialogDue; }
    void WinDialogOpened() { winDialogDue = false; }
    // The last root a board was built under.
    Engine::Node* BoardRoot() const { return boardRoot.Get(); }

protected:
    void OnCreated() override;
    void Update() override;

private:
    static Engine::Routine IfWin(GameManager* self);
    static Engine::Routine ShowGuideBoard(GameManager* self, int level);
    // The pools take every ball and bottle back, last first; lists, selection and undo are
    // cleared.
    void ClearBoard();
    void BuildBoard(bool isWin, bool isLoadLevel);
    void StartPropTutorial(int level);
    // The skins in play follow the shop's choice.
    void CopySkins(bool withWallpaper);
    // Goes back one screen when the ball tutorial overlay is open.
    void CloseGuideBoard();
    void ReviewPrompt(int level);
    void RecordWin(GameClient::LevelModule& level, int now, bool newest, int stars);
    Bottle& SpawnBottle(int number);
    // The first Ready or Full bottle in board order.
    Bottle* FirstLooseBottle() const;
    void PutBackSelection();

    Engine::Ref<Engine::Node> boardRoot;
    Engine::RoutineHandle winRoutine;
    bool building = false;
    bool winRecorded = false;
    bool winDialogDue = false;
};

}  // namespace Game
