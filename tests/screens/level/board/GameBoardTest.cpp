// The level screen as a player meets it: the packaged "UI/GameBoard" over the real first scene,
// with boards written by the tests in place of the packaged levels where a position matters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/CanvasSpace.h"
#include "foundation/files/FileRead.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "game/manager/GameManager.h"
#include "net/resources/ResManager.h"
#include "screens/home/ModMenu.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/LevelItem.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/guide/GuideDialog.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "screens/level/offers/BuyBottleDialog.h"
#include "screens/level/offers/BuyPropDialog.h"
#include "screens/propshop/AddDiamondDialog.h"
#include "screens/tips/CommonTip.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using UI::GameBoard;

// Colour codes of each filled bottle, bottom first.
using Position = std::vector<std::vector<int>>;

// Two mixed bottles and two empty ones: moves to make, nothing complete, no win in one move.
const Position MIXED = {{1, 2, 1, 2}, {2, 1, 2, 1}};

// Plays on the real level screen through taps and stepped time, and reads the results from the
// screen's fields, the game manager and the client modules. Play writes the level's record and
// opens the screen, and CloseBoard takes it off again, so one test can go through several levels.
class GameBoardTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        OpenMenu();
        // The free extra-bottle offer would open over every level from 3 on; its own test asks
        // for it.
        Purse().SetFreeCellNums(0);
    }

    // Across the prop bar, where each prop with its button shown sits.
    static std::vector<float> ShownPropsX(const GameBoard& board) {
        // Climbs two parents from the bottle button to the bar and goes through its slots. A slot
        // counts as shown when one of its children is active, so hiding the button alone is enough
        // to drop its slot from the result.
        std::vector<float> x;
        for (const Engine::Node* slot :
             board.btnBottle->GetNode()->Parent()->Parent()->Children()) {
            const bool shown = std::any_of(slot->Children().begin(), slot->Children().end(),
                                           [](const Engine::Node* b) { return b->ActiveSelf(); });
            if (shown)
                x.push_back(slot->GetComponent<Engine::RectTransform>()->AnchoredPosition().x);
        }
        return x;
    }

    GameClient::Client& Client() const { return *GameClient::Client::Ins(); }
    GameClient::GameModule& Purse() const { return *Client().Game; }
    GameClient::LevelModule& Levels() const { return *Client().Level; }
    Game::GameManager& Manager() const { return *Game::GameManager::Ins(); }

    // Makes `position` level `level`'s record, with `bottleCount` bottles in all.
    void PutLevel(int level, const Position& position, int bottleCount) const {
        // Replaces the record for this level in the client's table, so it has to run before the
        // level opens. Bottles beyond the filled ones are empty: MIXED with 4 bottles gives 2
        // filled and 2 empty. `bottleCount` must not be below the number of filled bottles.
        auto record = std::make_shared<Game::LevelData>();
        record->ID = record->Level = level;
        record->BottleCount = bottleCount;
        for (const auto& codes : position)
            record->InfoList.push_back({codes, static_cast<int>(codes.size())});
        record->count = static_cast<int>(position.size());
        record->EmptyBottleCount = bottleCount - record->count;
        Levels().dicLevelDatas[level] = record;
    }

    // Opens the level screen on `level` (a test board unless told otherwise) and lets it settle.
    GameBoard& Play(int level, const Position& position = MIXED, int bottleCount = 4) {
        // An empty position keeps the record the level already has. The unlocked level is raised
        // when needed but never lowered, and the current level is set before Show so that the
        // screen opens on it.
        if (!position.empty()) PutLevel(level, position, bottleCount);
        Levels().SetUnlockedLevel(std::max(Levels().UnlockedLevel(), level));
        Levels().SetNowLevel(level);
        EXPECT_NE(GameBoard::Show(), nullptr);
        Advance(0.2);
        // On the first levels the ball tutorial lies over it.
        GameBoard* board = GameBoard::OpenOn(Menu());
        EXPECT_NE(board, nullptr) << "the level screen is not open";
        return *board;
    }

    // Closes the level screen and whatever lies over it.
    void CloseBoard() {
        while (GameBoard::OpenOn(Menu())) Menu().Back(false);
    }

    // Numbers count from 1, as in the tests' comments. A number outside the board throws from at()
    // instead of reading past the list.
    Game::Bottle& BottleAt(int number) const { return *Manager().bottlesList.at(number - 1); }

    // The colour codes in each bottle, bottom first.
    Position Stacks() const {
        // Returns a copy, so a position taken before an action can be compared with one taken
        // after it.
        Position stacks;
        for (const auto& bottle : Manager().bottlesList) {
            std::vector<int> codes;
            for (const auto& ball : bottle->thisBallsStack)
                codes.push_back(Game::CodeOfColor(ball->color));
            stacks.push_back(codes);
        }
        return stacks;
    }

    // Moves the top ball of bottle `from` onto bottle `to`, by taps, and lets the balls land.
    void Move(int from, int to) {
        // The first tap lifts the ball and the second sends it. Neither is checked here, so a
        // refused move shows in the caller's own expectations. The 1.5 s count towards any timer
        // the test is following.
        Tap(*BottleAt(from).GetNode());
        Tap(*BottleAt(to).GetNode());
        Advance(1.5);
    }

    static std::string Shown(const Engine::Ref<Engine::Text>& text) {
        return text ? text->GetText() : "<none>";
    }

    static int StarsShown(const GameBoard& board) {
        int shown = 0;
        for (const auto& star : board.goStars) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Bottles standing under the board root, whoever put them there.
    static int BottlesUnder(const GameBoard& board) {
        // Searches the scene tree instead of the manager's list, so bottles left behind by an
        // earlier board are counted too.
        return static_cast<int>(board.transMain->GetComponentsInChildren<Game::Bottle>().size());
    }

    // Looks through the whole stack, pages below the top included, so a second level screen hidden
    // under the first is found. Items without an instance are skipped.
    int GameBoardsOnStack() {
        int boards = 0;
        for (const auto& page : Menu().Pages())
            for (const auto& group : page.Groups)
                for (const auto& item : group->Items())
                    if (item.Instance && item.Instance->GetComponent<GameBoard>()) ++boards;
        return boards;
    }
};

// --- prop buttons -------------------------------------------------------------------------------

enum class PropKind { Undo, Shuffle, AutoFinish };

// One tap on a prop button: the level and count before it, and what must have changed after it.
// The level decides between locked, free and charged, and the count matters for the last of these.
struct PropCase {
    const char* what;
    PropKind prop;
    int level;
    int count;
    // A move is made first, so undo has something to take back.
    bool moveFirst;
    // Equal to `count` when the tap is locked, free or finds nothing to do; one less when the prop
    // is charged.
    int countAfter;
    // The board changed (a move taken back, balls dealt again).
    bool acted;
    // A tip that must have been shown, or "".
    const char* tip;
    // The prop offer opens.
    bool offered = false;
};

class PropButtonTest : public GameBoardTest, public ::testing::WithParamInterface<PropCase> {};

TEST_P(PropButtonTest, TapFollowsTheUnlockLevelAndTheCount) {
    const PropCase& c = GetParam();
    // Shuffle and auto-finish need loose bottles; this board has them and no finished one.
    GameBoard& board = Play(c.level);
    // Pointers to the purse's getter and setter let one test body serve the three props. Each case
    // below must set both and the button path, since a null pointer would be called further down.
    int (GameClient::GameModule::*count)() const = nullptr;
    void (GameClient::GameModule::*setCount)(int) = nullptr;
    const char* button = nullptr;
    switch (c.prop) {
        case PropKind::Undo:
            count = &GameClient::GameModule::PropRevokeNum,
            setCount = &GameClient::GameModule::SetPropRevokeNum;
            button = "Props/PropRevoke/BtnRevoke";
            break;
        case PropKind::Shuffle:
            count = &GameClient::GameModule::PropTransNum,
            setCount = &GameClient::GameModule::SetPropTransNum;
            button = "Props/PropTrans/BtnTrans";
            break;
        case PropKind::AutoFinish:
            count = &GameClient::GameModule::PropMagicNum,
            setCount = &GameClient::GameModule::SetPropMagicNum;
            button = "Props/PropAuto/BtnAuto";
            break;
    }
    (Purse().*setCount)(c.count);
    // Bottle 3 of the test board is empty, so the move is allowed: the 2 on top of bottle 1 goes
    // over to it.
    if (c.moveFirst) Move(1, 3);
    // Taken after the preparing move, so an undo shows as a difference from this position.
    const Position before = Stacks();
    // The shuffle deals at random, and a deal could in principle repeat the old position and look
    // like no action. A fixed seed gives the same deal on each run.
    Engine::Random::Seed(11);
    // Straight to the button: on the first levels the ball tutorial lies over the screen.
    Tap(*board.GetNode()->Find(button));
    Advance(1.5);
    EXPECT_EQ((Purse().*count)(), c.countAfter);
    EXPECT_EQ(Stacks() != before, c.acted);
    if (*c.tip) {
        EXPECT_NE(LastTip().find(c.tip), std::string::npos) << "tip: " << LastTip();
    }
    const auto* offer = Top<UI::BuyPropDialog>();
    EXPECT_EQ(offer != nullptr, c.offered);
    if (offer) {
        // The one row of the table that expects an offer is the undo at zero, so the type is fixed
        // here. A row that offers another prop would need its own expected type.
        EXPECT_EQ(offer->type, GameClient::PropItemType::Prop_Revoke);
    }
}

// The rows walk each prop past its unlock level: 3 for undo, 6 for shuffle, 9 for auto-finish.
// Below it the tap is refused with a tip naming the level, on it the prop works even with a count
// of 0, and above it a use costs one. An undo with nothing to take back costs nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, PropButtonTest,
    ::testing::Values(
        PropCase{"undo locked below level 3", PropKind::Undo, 2, 5, true, 5, false, "level 3"},
        PropCase{"undo free on level 3", PropKind::Undo, 3, 0, true, 0, true, ""},
        PropCase{"undo on level 3 with nothing to undo", PropKind::Undo, 3, 0, false, 0, false,
                 "Nothing to undo"},
        PropCase{"undo charged above level 3", PropKind::Undo, 4, 2, true, 1, true, ""},
        PropCase{"undo with nothing to undo costs nothing", PropKind::Undo, 4, 2, false, 2, false,
                 "Nothing to undo"},
        PropCase{"undo at zero offers the prop", PropKind::Undo, 4, 0, true, 0, false, "", true},
        PropCase{"shuffle locked below level 6", PropKind::Shuffle, 5, 1, false, 1, false,
                 "level 6"},
        PropCase{"shuffle free on level 6", PropKind::Shuffle, 6, 0, false, 0, true, ""},
        PropCase{"shuffle charged above level 6", PropKind::Shuffle, 7, 1, false, 0, true, ""},
        PropCase{"auto-finish locked below level 9", PropKind::AutoFinish, 8, 1, false, 1, false,
                 "level 9"},
        PropCase{"auto-finish free on level 9", PropKind::AutoFinish, 9, 0, false, 0, true, ""},
        PropCase{"auto-finish charged above level 9", PropKind::AutoFinish, 10, 3, false, 2, true,
                 ""}),
    [](const auto& test) {
        // gtest accepts letters, digits and underscores in a case name, so other characters are
        // replaced. Two descriptions that differ in punctuation alone would end up with the same
        // name. The cast keeps isalnum defined for negative char values.
        std::string name = test.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(GameBoardTest, APropThatFindsNothingToDoIsNotCharged) {
    // Every bottle finished or empty, the win dialog still on its way: nothing is loose.
    GameBoard& board = Play(10, {{1, 1, 1, 1}, {2, 2, 2, 2}}, 4);
    Purse().SetPropTransNum(1);
    Purse().SetPropMagicNum(1);
    // The handlers are called directly, on a level above both unlock levels where a use costs one.
    // Counts of 1 that stay at 1 therefore show that the charge waits until the prop has found
    // something to do.
    board.OnTransformClick();
    board.OnAutoFinishClick();
    EXPECT_EQ(Purse().PropTransNum(), 1);
    EXPECT_EQ(Purse().PropMagicNum(), 1);
}

TEST_F(GameBoardTest, CountsShowInfinityOnTheUnlockLevelAndAPlusAtZero) {
    Purse().SetPropRevokeNum(0);
    Purse().SetPropTransNum(4);
    Purse().SetPropMagicNum(0);
    struct Expect {
        int level;
        bool revokeLocked, transLocked, autoLocked;
        const char *revoke, *trans, *magic;
    };
    // Zero means not measured yet; the first level of the table fills it in.
    int digits = 0;
    // The purse stays at 0, 4 and 0 throughout. A zero count shows a plus and the 4 shows as it
    // is, locked or not, while on a prop's own unlock level infinity replaces either: on level 6
    // the shuffle shows it in place of its 4.
    for (const Expect& e :
         {Expect{2, true, true, true, "✚", "4", "✚"}, Expect{3, false, true, true, "∞", "4", "✚"},
          Expect{6, false, false, true, "✚", "∞", "✚"},
          Expect{9, false, false, false, "✚", "4", "∞"},
          Expect{12, false, false, false, "✚", "4", "✚"}}) {
        SCOPED_TRACE("level " + std::to_string(e.level));
        GameBoard& board = Play(e.level);
        // Level 2, the first, shows no "∞": its badges have the digits' size.
        if (digits == 0) digits = board.revokeNUm->FontSize();
        for (const auto* count : {&board.revokeNUm, &board.transNum, &board.magicNum})
            EXPECT_EQ((*count)->FontSize() > digits, Shown(*count) == "∞")
                << "\"∞\" is drawn larger than digits, and only it";
        EXPECT_EQ(board.revokeLock->ActiveSelf(), e.revokeLocked);
        EXPECT_EQ(board.transLock->ActiveSelf(), e.transLocked);
        EXPECT_EQ(board.autoLock->ActiveSelf(), e.autoLocked);
        EXPECT_EQ(board.goRevoke->ActiveSelf(), !e.revokeLocked);
        EXPECT_EQ(Shown(board.revokeNUm), e.revoke);
        EXPECT_EQ(Shown(board.transNum), e.trans);
        EXPECT_EQ(Shown(board.magicNum), e.magic);
        CloseBoard();
    }
}

// --- extra bottle -------------------------------------------------------------------------------

TEST_F(GameBoardTest, TheExtraBottleIsAddedOncePerLevelAndVipBottlesGoFirst) {
    Client().Player->SetIsVip(true);
    // Two VIP bottles and three ordinary ones make it visible which store pays: the first use must
    // take the VIP count from 2 to 1 and leave the 3 alone.
    Purse().SetPropBottleVipNum(2);
    Purse().SetPropBottleNum(3);
    GameBoard& board = Play(5);
    EXPECT_TRUE(board.bottleVipTimes->ActiveSelf());
    EXPECT_FALSE(board.bottleTimes->ActiveSelf());

    const std::vector<float> bar = ShownPropsX(board);
    ASSERT_EQ(bar.size(), 4u);
    TapOnTop("Props/PropBottle/BtnBottle");
    EXPECT_EQ(Purse().PropBottleVipNum(), 1);
    EXPECT_EQ(Purse().PropBottleNum(), 3);
    // The three props left keep their spacing and close up in the middle of the bar.
    const std::vector<float> closed = ShownPropsX(board);
    ASSERT_EQ(closed.size(), 3u);
    EXPECT_FLOAT_EQ(closed[1] - closed[0], bar[1] - bar[0]);
    EXPECT_FLOAT_EQ(closed[2] - closed[1], bar[1] - bar[0]);
    // The outer two positions add up to twice the middle of the bar, whatever the spacing. With
    // slots at -3, -1, 1 and 3 the remaining ones go to -2, 0 and 2, and both sums are 0.
    EXPECT_FLOAT_EQ(closed[0] + closed[2], bar[0] + bar[3]);
    EXPECT_EQ(Manager().bottlesList.size(), 5u);
    EXPECT_TRUE(Manager().isGet);
    EXPECT_FALSE(board.btnBottle->GetNode()->ActiveSelf())
        << "the button goes for the rest of the level";
    EXPECT_NE(LastTip().find("bottle"), std::string::npos);

    // The button is hidden by now, so the handler is called directly: it has to refuse a second
    // bottle by itself, and without charging.
    board.OnAddBottleClick();
    EXPECT_EQ(Manager().bottlesList.size(), 5u);
    EXPECT_EQ(Purse().PropBottleVipNum(), 1);

    // A restart gives the level its extra bottle back; a player no longer VIP spends his own.
    Client().Player->SetIsVip(false);
    Manager().RestartGame();
    Advance(0.2);
    ASSERT_TRUE(board.btnBottle->GetNode()->ActiveSelf());
    EXPECT_EQ(ShownPropsX(board), bar);
    TapOnTop("Props/PropBottle/BtnBottle");
    EXPECT_EQ(Purse().PropBottleVipNum(), 1);
    EXPECT_EQ(Purse().PropBottleNum(), 2);
    EXPECT_EQ(Manager().bottlesList.size(), 5u);
}

TEST_F(GameBoardTest, WithoutBottlesLeftTheButtonOpensTheBottleOfferAndAddsNothing) {
    // With nothing to spend the button turns into a plus and opens the offer. isGet must stay
    // false, or the level's one extra bottle would count as taken although none was added.
    Purse().SetPropBottleNum(0);
    GameBoard& board = Play(5);
    EXPECT_TRUE(board.addBottle->ActiveSelf());
    EXPECT_FALSE(board.bottleTimes->ActiveSelf());
    board.OnAddBottleClick();
    EXPECT_NE(Top<UI::BuyBottleDialog>(), nullptr);
    EXPECT_EQ(Manager().bottlesList.size(), 4u);
    EXPECT_FALSE(Manager().isGet);
    EXPECT_EQ(Purse().PropBottleNum(), 0);
}

TEST_F(GameBoardTest, AFullBoardRefusesTheBottleWithoutCharging) {
    Purse().SetPropBottleNum(2);
    // Eighteen bottles are as many as the board takes, here 2 filled and 16 empty. The refusal has
    // to come before the charge, so the purse keeps its 2 and isGet stays false.
    GameBoard& board = Play(5, MIXED, 18);
    board.OnAddBottleClick();
    EXPECT_EQ(Manager().bottlesList.size(), 18u);
    EXPECT_EQ(Purse().PropBottleNum(), 2);
    EXPECT_FALSE(Manager().isGet);
}

TEST_F(GameBoardTest, TheFreeBottleOfferOpensOverLevelsFromThreeWhileFreeUsesRemain) {
    Purse().SetFreeCellNums(2);
    // Level 2 lies just below the limit, 3 on it and 5 above it. The purse has free uses for all
    // three, so the level alone decides. With the uses at 0, level 5 then opens without the offer.
    for (const auto& [level, offered] :
         {std::pair{2, false}, std::pair{3, true}, std::pair{5, true}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Play(level);
        EXPECT_EQ(Top<UI::AddBottleDialog>() != nullptr, offered);
        CloseBoard();
    }
    Purse().SetFreeCellNums(0);
    Play(5);
    EXPECT_NE(Top<GameBoard>(), nullptr);
}

TEST_F(GameBoardTest, MovesAndACompletedBottleSoundOnTheEffectChannel) {
    // The top ball of bottle 3 is a 2 and bottle 2 already holds three of them, so a single move
    // fills it with four of one colour.
    const Position nearlyDone = {{1, 3, 1}, {2, 2, 2}, {3, 1, 2}, {3, 1, 3}};
    Play(5, nearlyDone, 6);
    // The baseline is taken after the level has opened, so sounds played on the way in do not
    // count.
    const std::size_t before = Audio().EffectsPlayed();
    Tap(*BottleAt(3).GetNode());
    ASSERT_EQ(Audio().EffectsPlayed(), before + 1);
    EXPECT_EQ(Audio().PathOf(Audio().LastEffect()).stem(), "BallUp");
    Tap(*BottleAt(2).GetNode());
    Advance(1.5);
    EXPECT_GE(Audio().EffectsPlayed(), before + 3)
        << "the lift, the flight and the completed bottle";
    EXPECT_EQ(Audio().PathOf(Audio().LastEffect()).stem(), "GameWin");
}

TEST_F(GameBoardTest, ACompletedBottleShowsItsCelebrationOnTheBoard) {
    Play(5, {{1, 3, 1}, {2, 2, 2}, {3, 1, 2}, {3, 1, 3}}, 6);
    Tap(*BottleAt(3).GetNode());
    Tap(*BottleAt(2).GetNode());
    // The celebration is looked for among the bottle's siblings, that is, under the parent of the
    // completed bottle.
    const Engine::Node* row = BottleAt(2).GetNode()->Parent();
    const Engine::Node* shown = nullptr;
    // Looks after each frame for up to 120 frames, two seconds, instead of once after a fixed
    // wait. The effect may be short, and a single look could come too early or too late.
    for (int frame = 0; frame < 120 && !shown; ++frame) {
        for (const Engine::Node* child : row->Children())
            if (child->ActiveInHierarchy() && child->Name().starts_with("Effect_GameWin"))
                shown = child;
        if (!shown) Step();
    }
    ASSERT_NE(shown, nullptr) << "no celebration beside the completed bottle";
    EXPECT_NE(Engine::FindRootCanvas(*shown), nullptr) << "outside every canvas, nothing draws it";
}

// --- board scale --------------------------------------------------------------------------------

TEST_F(GameBoardTest, TheBoardIsScaledToItsRows) {
    // More rows mean a smaller scale. The 5 bottles further down still fit one row at 1.5, and the
    // added sixth opens a second row and brings the scale to the 1.3 of 8 bottles.
    const struct {
        int bottles;
        float scale;
    } cases[] = {{4, 1.5f}, {8, 1.3f}, {14, 0.88f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bottles) + " bottles");
        GameBoard& board = Play(5, MIXED, c.bottles);
        EXPECT_FLOAT_EQ(board.transMain->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(board.transMain->LocalScale().y, c.scale);
        CloseBoard();
    }
    // A fifth bottle on a full row of five opens a second row.
    Purse().SetPropBottleNum(1);
    GameBoard& board = Play(5, MIXED, 5);
    ASSERT_FLOAT_EQ(board.transMain->LocalScale().x, 1.5f);
    board.OnAddBottleClick();
    EXPECT_FLOAT_EQ(board.transMain->LocalScale().x, 1.3f);
}

TEST_F(GameBoardTest, ABallLiftedFromTheLowerRowHoversClearOfEveryOtherBottle) {
    // Eight bottles in two rows of four, one ball in each.
    Play(5, {{1}, {2}, {1}, {2}, {1}, {2}, {1}, {2}}, 8);
    // Bottle 5 is the first of the lower row, right under bottle 1, so its lifted ball is the one
    // that could run into the row above.
    Tap(*BottleAt(5).GetNode());
    Advance(1);
    ASSERT_TRUE(BottleAt(5).peekBall) << "no ball was lifted";
    const Game::Ball& lifted = *BottleAt(5).peekBall;
    const auto ball = lifted.GetNode()->GetRectTransform()->WorldCorners();
    for (int number = 1; number <= 8; ++number) {
        if (number == 5) continue;
        const auto bottle = BottleAt(number).GetNode()->GetRectTransform()->WorldCorners();
        // Two upright rectangles are apart when one lies wholly to the left, right, below or above
        // the other. Corner 0 gives the smaller x and y, corner 2 the larger ones. Touching edges
        // count as apart.
        const bool apart = ball[2].x <= bottle[0].x || bottle[2].x <= ball[0].x ||
                           ball[2].y <= bottle[0].y || bottle[2].y <= ball[0].y;
        EXPECT_TRUE(apart) << "the lifted ball overlaps bottle " << number;
    }
}

// --- clock and stars ----------------------------------------------------------------------------

TEST_F(GameBoardTest, StarsGoOutAtTheClockThresholds) {
    GameBoard& board = Play(5);
    // The thresholds belong to the lower side: at exactly 70, 50 and 20 seconds the star is
    // already out, and just above them it is still lit.
    const struct {
        float secondsLeft;
        int stars;
    } steps[] = {{71, 3}, {70, 2}, {50.5f, 2}, {50, 1}, {20.5f, 1}, {20, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.secondsLeft) + " s left");
        Levels().LeftOverTime = step.secondsLeft;
        // The clock runs on during the frame; stop it to read the threshold exactly.
        Levels().IsLevelStart = false;
        Step();
        EXPECT_EQ(StarsShown(board), step.stars);
        // The bar runs over 90 seconds, so 70 seconds left put it at about 0.778.
        EXPECT_NEAR(board.sliTime->Value(), step.secondsLeft / 90, 1e-4);
    }
}

TEST_F(GameBoardTest, AStarGoingOutShedsPetalsThatFallAndGo) {
    GameBoard& board = Play(5);
    // The petals are added beside the star, as children of its parent, so hiding the star does not
    // hide them.
    Engine::Node* marker = board.goStars[2]->Parent();
    const int before = marker->ChildCount();
    // The clock keeps running here. One frame takes about 0.017 s, which carries it from 70.01
    // past 70, and the star goes out through the normal frame update.
    Levels().LeftOverTime = 70.01f;
    Advance(0.05);
    ASSERT_FALSE(board.goStars[2]->ActiveSelf());
    const int petals = marker->ChildCount() - before;
    EXPECT_GE(petals, 3);
    EXPECT_LE(petals, 5);
    // New children go to the end of the list, so the index that equals the old count is the first
    // petal.
    const Engine::Vector3 start = marker->Child(before)->LocalPosition();
    Advance(4);
    EXPECT_LT(marker->Child(before)->LocalPosition().y, start.y - 200) << "petals drift down";
    // The waits add up to 5.25 s since just before the star went out. By then the petals must have
    // removed themselves, or each star lost would leave nodes behind.
    Advance(1.2);
    EXPECT_EQ(marker->ChildCount(), before) << "each petal goes when its fall ends";
}

// The petals are read when the level opens, from the patch if there is one: the frame the star
// goes out reads no file (the patch is gone from the disk by then and still plays).
TEST_F(GameBoardTest, APatchedPetalIsReadWhenTheLevelOpensNotWhenTheStarGoesOut) {
    const std::filesystem::path patch =
        KPlugin::Update::ResManager::FullDownloadDir() /
        KPlugin::Update::ResManager::DownloadedName(GameBoard::PetalPrefab);
    const auto packaged =
        Engine::Resources::Shared().Find<Engine::Template>(GameBoard::PetalPrefab);
    ASSERT_TRUE(packaged);
    std::string petal = KPlugin::Files::ReadFileText(*packaged);
    const std::string name = "\"Eff_Flower\"";
    // The changed root name is what tells the patched petal from the packaged one. If the name
    // were not in the template, find would return npos and replace would throw.
    petal.replace(petal.find(name), name.size(), "\"PatchedPetal\"");
    std::filesystem::create_directories(patch.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the download folder is read again in the next line.
    std::ofstream(patch) << petal;
    KPlugin::Update::ResManager::Ins().ReadDownloadDir();

    GameBoard& board = Play(5);
    // Removed after the level has opened and before the star goes out. A petal read only at that
    // later moment could no longer come from the patch, and the name check would fail.
    std::filesystem::remove(patch);
    Engine::Node* marker = board.goStars[2]->Parent();
    const int before = marker->ChildCount();
    Levels().LeftOverTime = 70.01f;
    Advance(0.05);
    ASSERT_GT(marker->ChildCount(), before);
    EXPECT_EQ(marker->Child(before)->Name(), "PatchedPetal");
}

TEST_F(GameBoardTest, ACompletedBottleSendsCoinsIntoThePiggyBankCounter) {
    const Position nearlyDone = {{1, 3, 1}, {2, 2, 2}, {3, 1, 2}, {3, 1, 3}};
    GameBoard& board = Play(5, nearlyDone, 6);
    // The coins fly under the tip layer and not under the level screen, so they are counted as its
    // extra children.
    Engine::Node* tips = UI::ModTip::Ins()->GetNode();
    const int before = tips->ChildCount();
    Tap(*BottleAt(3).GetNode());
    Tap(*BottleAt(2).GetNode());
    int coins = 0;
    // Stops at the first frame that shows coins, which makes that frame the start for the waits
    // below. If none appear within 90 frames, the count stays 0 and the next check fails.
    for (int frame = 0; frame < 90 && coins == 0; ++frame) {
        Step();
        coins = tips->ChildCount() - before;
    }
    EXPECT_GE(coins, 3);
    EXPECT_LE(coins, 9);
    // The pulse starts 0.6 s after the coins and swings out by the end of its first 0.3 s.
    Advance(0.85);
    EXPECT_GT(board.btnBank->GetNode()->LocalScale().x, 1.05f)
        << "the counter pulses as the coins arrive";
    // Together with the wait before it, this makes 1.1 s since the coins appeared.
    Advance(0.25);
    EXPECT_EQ(tips->ChildCount(), before) << "every coin has landed";
    EXPECT_EQ(Shown(board.BankMoney), std::to_string(Purse().AddBankMoneyNum()));
}

TEST_F(GameBoardTest, CoinsInTheAirGoWithTheScreen) {
    GameBoard& board = Play(5);
    Engine::Node* tips = UI::ModTip::Ins()->GetNode();
    const int before = tips->ChildCount();
    // Sends the coins directly, without completing a bottle first. After the 0.3 s that follow
    // they are still on their way and the counter's pulse has not begun.
    board.GetCurrencyEff(board.guidefingerPOS->WorldPosition(), GameClient::CurrencyType::Coin);
    ASSERT_GT(tips->ChildCount(), before);
    Advance(0.3);
    CloseBoard();
    Advance(0.1);
    EXPECT_EQ(tips->ChildCount(), before);
    // The closed screen is kept for reuse, so the reference is still valid. The counter must be at
    // its normal size, or the screen would come back with a swollen button.
    EXPECT_FLOAT_EQ(board.btnBank->GetNode()->LocalScale().x, 1.0f);
}

TEST_F(GameBoardTest, StarMarkersSitAtAFifthHalfAndFourFifthsOfTheBar) {
    GameBoard& board = Play(5);
    // The rectangle's x is its left edge relative to the pivot, so a marker sits at x + width x
    // fraction. A centred bar 100 wide starts at -50, which puts the markers at -30, 0 and 30.
    const Engine::Rect bar = board.sliTime->GetNode()->GetRectTransform()->GetRect();
    const float along[] = {0.2f, 0.5f, 0.8f};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(board.goStars[i]->Parent()->LocalPosition().x,
                        bar.x + bar.width * along[i]);
}

// --- idle hint ----------------------------------------------------------------------------------

class IdleHintTest : public GameBoardTest {
protected:
    // A bottle one move from complete (3 onto bottle 2), and nothing near a win.
    const Position nearlyDone = {{1, 3, 1}, {2, 2, 2}, {3, 1, 2}, {3, 1, 3}};

    // The finger does not have to exist before the first hint, so a missing one counts as not out.
    bool FingerOut(const GameBoard& board) const {
        return board.guideFingerRedDot && board.guideFingerRedDot->ActiveSelf();
    }
};

TEST_F(IdleHintTest, OnLevelFourTheFingerGoesToTheBottleButtonAfterTwentyIdleSeconds) {
    GameBoard& board = Play(4, nearlyDone, 6);
    // Play has already used 0.2 s, so this check comes at about 19.7 s and the next one at 20.7 s,
    // on either side of the 20 s limit.
    Advance(19.5);
    EXPECT_FALSE(FingerOut(board));
    Advance(1);
    ASSERT_TRUE(FingerOut(board));
    // Two trips of 3 s each, then it rests until the next 20 s are up.
    Advance(2);
    const Engine::Vector3 at = board.guideFingerRedDot->WorldPosition();
    const Engine::Vector3 button = board.btnBottle->GetNode()->WorldPosition();
    EXPECT_NEAR(at.x, button.x, 1);
    EXPECT_NEAR(at.y, button.y, 1);
    // About 27.2 s in, past the end of the second trip at 26 s.
    Advance(4.5);
    EXPECT_FALSE(FingerOut(board));
    // About 41.2 s in. The finger is out again, so the wait is counted from the start of the last
    // hint, at 20 s, which gives 40; counted from its end, the next hint would come at 46.
    Advance(14);
    EXPECT_TRUE(FingerOut(board));
}

TEST_F(IdleHintTest, CompletingABottlePostponesTheHint) {
    GameBoard& board = Play(4, nearlyDone, 6);
    // The bottle is completed somewhere between 13.7 and 15.2 s, so the hint falls due between
    // 33.7 and 35.2 s. The checks at 33.2 and 36.2 s enclose that span. Without the postponement
    // the finger would be out from 20 to 26 s and again from 40 s, and the second check would
    // fail.
    Advance(13.5);
    Move(3, 2);  // 1.5 s: bottle 2 is complete at about 15 s
    ASSERT_EQ(BottleAt(2).State, Game::BottleState::Finish);
    Advance(18);
    EXPECT_FALSE(FingerOut(board)) << "20 s after the completion have not passed";
    Advance(3);
    EXPECT_TRUE(FingerOut(board));
}

TEST_F(IdleHintTest, NoHintOnLevelThreeNorAfterTheExtraBottle) {
    GameBoard& three = Play(3, nearlyDone, 6);
    // 45 s hold two full waits of 20 s, so neither a first nor a repeated hint can go unnoticed
    // through the length of the run alone, unless its trips fall between the looks.
    Advance(45);
    EXPECT_FALSE(FingerOut(three));
    CloseBoard();

    // One bottle in the purse makes the handler add it instead of opening the offer. It is used
    // after 10 s, before the first hint is due.
    Purse().SetPropBottleNum(1);
    GameBoard& four = Play(4, nearlyDone, 6);
    Advance(10);
    four.OnAddBottleClick();
    ASSERT_TRUE(Manager().isGet);
    Advance(45);
    EXPECT_FALSE(FingerOut(four));
}

// --- gift timer ---------------------------------------------------------------------------------

TEST_F(GameBoardTest, TheGiftButtonReturnsAfterTheConfiguredSecondsOnCountedFrames) {
    // The waits are built on the configured value, so the test follows a change in the
    // configuration.
    const int seconds = Client().Config.game_rev_gift;
    GameBoard& three = Play(3);
    Advance(seconds + 5);
    EXPECT_FALSE(three.btnGift->GetNode()->ActiveSelf())
        << "the timer stands still on a tutorial level";
    CloseBoard();

    GameBoard& board = Play(5);
    // With the 0.2 s from Play this stops almost 5 s short of the limit. The 6 s after it go just
    // past the limit, and the button must then stand at its starting place.
    Advance(seconds - 5);
    EXPECT_FALSE(board.btnGift->GetNode()->ActiveSelf());
    Advance(6);
    ASSERT_TRUE(board.btnGift->GetNode()->ActiveSelf());
    EXPECT_NEAR(board.btnGift->GetNode()->WorldPosition().x,
                board.transGiftStartPos->WorldPosition().x, 0.01);

    TapOnTop("Top/BtnGift");
    EXPECT_FALSE(board.btnGift->GetNode()->ActiveSelf());
    // The gift offers coins for a video; the dialog holds game time, so it is declined first.
    Step();
    ASSERT_NE(Top<UI::AddDiamondDialog>(), nullptr);
    PressBack();
    ASSERT_EQ(Top<GameBoard>(), &board);
    // The wait begins anew with the tap, and the dialog stops game time while it is open. One
    // second short of the full wait the button is still away, and 2 s later it is back.
    Advance(seconds - 1);
    EXPECT_FALSE(board.btnGift->GetNode()->ActiveSelf());
    Advance(2);
    EXPECT_TRUE(board.btnGift->GetNode()->ActiveSelf());
}

// --- the level screen on the stack ---------------------------------------------------------------

TEST_F(GameBoardTest, ALevelStartedFromTheListOverTheLevelScreenRebuildsThatScreen) {
    // Seven bottles against the four of level 5 make the bottle counts below tell which level was
    // built, and whether any of the old ones stayed.
    PutLevel(7, {{3, 4, 3, 4}, {4, 3, 4, 3}, {5, 5, 5}, {5}}, 7);
    Levels().SetUnlockedLevel(7);
    GameBoard& board = Play(5);
    // A move leaves the old board changed, so the rebuild does not start from an untouched
    // position.
    Move(1, 3);
    TapOnTop("Top/BtnLevel");
    auto* list = Top<UI::LevelBoard>();
    ASSERT_NE(list, nullptr);
    // The index counts from zero, so 6 brings level 7 into view. The cells are read after a
    // further frame.
    list->scrollerLevel->ScrollTo(6);
    Step();
    UI::LevelItem* seven = nullptr;
    for (UI::CellViewsHolder* holder : list->scrollerLevel->VisibleCells())
        if (auto* cell = holder->Root()->GetComponent<UI::LevelItem>(); cell->level == 7)
            seven = cell;
    ASSERT_NE(seven, nullptr);
    Tap(*seven->GetNode());
    Advance(0.5);

    EXPECT_EQ(Top<GameBoard>(), &board);
    EXPECT_EQ(GameBoardsOnStack(), 1);
    EXPECT_EQ(Manager().bottlesList.size(), 7u);
    EXPECT_EQ(BottlesUnder(board), 7) << "the old bottles must not stay under the new board";
    EXPECT_EQ(Shown(board.TxtTitle), "Level 7");
}

TEST_F(GameBoardTest, APooledScreenShownAgainStillHearsTheGameEvents) {
    GameBoard& first = Play(5);
    CloseBoard();
    GameBoard& again = Play(7);
    // The same address shows that the screen was reused, which is the case at stake: listeners
    // dropped on closing have to be added again on every showing and not just when the screen is
    // first made.
    ASSERT_EQ(&again, &first) << "the stack hands the parked screen out again";
    Levels().SetNowLevel(8);
    GameClient::GameModule::EventOnLevelTitle.Trigger();
    EXPECT_EQ(Shown(again.TxtTitle), "Level 8");
    // Hidden by hand, so that the button being active afterwards can be put down to the win event.
    again.btnBottle->GetNode()->SetActive(false);
    GameClient::GameModule::EventOnWin.Trigger();
    EXPECT_TRUE(again.btnBottle->GetNode()->ActiveSelf());

    // Closed, it hears nothing.
    CloseBoard();
    // The parked screen is still there to be read. Had it kept listening, its title would change
    // to level 9.
    Levels().SetNowLevel(9);
    GameClient::GameModule::EventOnLevelTitle.Trigger();
    EXPECT_EQ(Shown(again.TxtTitle), "Level 8");
}

TEST_F(GameBoardTest, TheHintFingerIsMadeOnceAndThePropHintStopsWithTheScreen) {
    GameBoard& board = Play(6);
    ASSERT_TRUE(board.seq.IsActive()) << "the shuffle tutorial level points at its prop";
    Advance(1);
    EXPECT_TRUE(board.guideFingerRedDot->ActiveSelf());
    CloseBoard();
    EXPECT_FALSE(board.seq.IsActive());
    EXPECT_FALSE(board.guideFingerRedDot->ActiveSelf());

    // Opens the same screen a second time, since a finger made on each showing would leave two
    // under its parent.
    ASSERT_EQ(&Play(6), &board);
    int fingers = 0;
    for (Engine::Node* child : board.guidefingerPOS->Children())
        fingers += child->Name() == "Finger" ? 1 : 0;
    EXPECT_EQ(fingers, 1);
}

TEST_F(GameBoardTest, TappingThePropOnItsTutorialLevelEndsItsHint) {
    // Level 6 is where the shuffle is free, so even with a count of 0 the tap uses the prop and
    // does not open the offer. That use has to stop the hint's animation, clear its flag and hide
    // the finger.
    Purse().SetPropTransNum(0);
    GameBoard& board = Play(6);
    Advance(1);
    ASSERT_TRUE(board.isBottleAddGuideing);
    // The prop's tutorial dialog is read and closed first.
    ASSERT_NE(Top<UI::GuideDialog>(), nullptr);
    Menu().Back(false);
    TapOnTop("Props/PropTrans/BtnTrans");
    EXPECT_FALSE(board.seq.IsActive());
    EXPECT_FALSE(board.isBottleAddGuideing);
    EXPECT_FALSE(board.guideFingerRedDot->ActiveSelf());
}

}  // namespace
