// The level list on the packaged templates, over a running client with 60 levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "client/Client.h"
#include "client/ClientTypes.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/LevelModule.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UiTypes.h"
#include "net/resources/UResources.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/LevelItem.h"
#include "screens/level/LevelStarter.h"
#include "tests/client/support/ClientFixture.h"
#include "tests/client/support/PackagedUi.h"

namespace {

using UI::LevelItem;

using TestSupport::SourceFile;

// Builds the client's tables with `count` levels whose ID and level number are equal, by swapping
// the level section inside the small test tables and keeping the other tables as they are.
std::string LevelTable(int count) {
    std::string rows;
    for (int id = 1; id <= count; ++id) {
        if (id > 1) rows += ",";
        rows +=
            "[" + std::to_string(id) + ", " + std::to_string(id) + R"(, 2, 1, 2, "[[1],[1,1,1]]"])";
    }
    std::string tables = TestSupport::SMALL_TABLES;
    // The cut runs from the "Level" key up to the "Sign_ID" key, so whatever stands between them
    // in the text is lost. The replacement ends with a comma to keep the JSON valid before
    // "Sign_ID". If "Level" is not found, replace throws std::out_of_range.
    const auto from = tables.find("\"Level\"");
    const auto to = tables.find("\"Sign_ID\"");
    return tables.replace(
        from, to - from,
        R"("Level": {"Columes": ["ID", "Level", "BottleCount", "Row", "Column", "LevelInfo"], "Values": [)" +
            rows + "]},\n    ");
}

// Stands in for the level screen: notes each start and the level asked for.
class StarterProbe : public UI::LevelStarter {
public:
    // Levels in the order they were started; empty as long as no tap was accepted.
    std::vector<int> started;
    void StartLevel(KUI::UIMod&) override {
        // Reads the current level at the moment of the call, so the list has to set it before it
        // asks for a start. The other order would record the previous level.
        started.push_back(GameClient::Client::Ins()->Level->NowLevel());
    }
};

// Runs the list on a menu node built by hand instead of the whole home screen. The level table,
// templates and sprites are put in place before StartClient, so the client starts with the 60
// levels already there.
class LevelBoardTest : public TestSupport::ClientFixture {
protected:
    LevelBoardTest() {
        // The constructor runs for each test, but type registration is shared by the whole
        // process; the static initialiser makes it happen once.
        static const bool registered = [] {
            Engine::RegisterEngineTypes();
            Engine::RegisterUiTypes();
            // The ribbon's caption is set by a client text helper.
            GameClient::RegisterClientTypes();
            UI::LevelBoard::Register();
            return true;
        }();
        (void)registered;
        content.Write("Data.json", LevelTable(60));
        for (const char* name : {"UI/LevelBoard.json", "UI/LevelItem.json"})
            content.Write(name, SourceFile(std::string("content/") + name));
        // The templates name their sprites, which must exist: take the packaged art.
        const std::filesystem::path packaged =
            std::filesystem::path(BALLSORT_BINARY_DIR) / "content";
        std::filesystem::copy(packaged / "Style_WallPaper", content.Path() / "Style_WallPaper");
        TestSupport::UsePackagedSprites(content.Path());
        StartClient();
        levels = GameClient::Client::Ins()->Level;
        Engine::Node* root = Engine::Node::Create("ModMenu");
        auto* rect = root->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({1080, 1920});
        root->AddComponent<Engine::Canvas>();
        menu = root->AddComponent<KUI::UIMod>();
        // The starter is installed for the whole process and points into this fixture, so the
        // destructor has to replace it before the probe goes.
        UI::LevelStarter::Install(&starter);
    }
    ~LevelBoardTest() override {
        // The game's own starter serves the other tests of this executable.
        UI::LevelStarter::Install(gameStarter);
        Engine::SpriteLookup::SetResolver(nullptr);
    }

    // Unlocked up to 7, playing 5; levels 1 to 6 won with these stars.
    void SetProgress() {
        // The star table counts from zero: level 1 gets stars[0] = 3, and level 3 gets stars[2] =
        // 0, a level won without stars. Level 7 is unlocked but gets no stars here.
        levels->SetUnlockedLevel(7);
        levels->SetNowLevel(5);
        const int stars[] = {3, 1, 0, 2, 3, 1};
        for (int level = 1; level <= 6; ++level)
            levels->dicLevelInfo.at(level).StarsCount = stars[level - 1];
    }

    UI::LevelBoard* Open() {
        KUI::UIGroupRef group = UI::LevelBoard::Show(*menu);
        EXPECT_NE(group, nullptr);
        return group->Items().at(0).Instance->GetComponent<UI::LevelBoard>();
    }

    // The cells are recycled as the list scrolls, so the pointers stay tied to cells, not to
    // levels. Collect them again after a scroll.
    static std::vector<LevelItem*> Shown(UI::LevelBoard& board) {
        std::vector<LevelItem*> cells;
        for (UI::CellViewsHolder* holder : board.scrollerLevel->VisibleCells())
            cells.push_back(holder->Root()->GetComponent<LevelItem>());
        return cells;
    }

    static int StarsShown(const LevelItem& cell) {
        int shown = 0;
        for (const auto& star : cell.goStars) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Works out the expected marks from the cell's own level, so it fits any cell in view. A
    // negative star count is taken as no stars, and the stars are counted by their own flags even
    // where the hidden parent of a locked cell covers them.
    static void ExpectMarks(const LevelItem& cell, int unlocked, int now) {
        const bool locked = cell.level > unlocked;
        const bool current = cell.level == now;
        SCOPED_TRACE("level " + std::to_string(cell.level));
        EXPECT_EQ(cell.txtLevel->GetText(), std::to_string(cell.level));
        EXPECT_EQ(cell.lockImg->ActiveSelf(), locked);
        EXPECT_EQ(cell.starsParent->ActiveSelf(), !locked);
        EXPECT_EQ(StarsShown(cell), std::max(cell.Info->StarsCount, 0));
        for (const auto& mark : {cell.circleImg, cell.nowImg, cell.currentTImg})
            EXPECT_EQ(mark->ActiveSelf(), current);
        EXPECT_EQ(cell.txtLevel->GetColor(),
                  current ? LevelItem::CURRENT_COLOR : LevelItem::OTHER_COLOR);
    }

    // Returns null after recording a failure when the level is out of view. Callers use the result
    // at once, so scroll the level into view first.
    LevelItem* CellOf(UI::LevelBoard& board, int level) {
        for (LevelItem* cell : Shown(board))
            if (cell->level == level) return cell;
        ADD_FAILURE() << "level " << level << " is not in view";
        return nullptr;
    }

    GameClient::LevelModule* levels = nullptr;
    KUI::UIMod* menu = nullptr;
    StarterProbe starter;
    // Taken during member initialisation, before the constructor body installs the probe, so it
    // holds the starter that was there before.
    UI::LevelStarter* gameStarter = UI::LevelStarter::Installed();
};

TEST_F(LevelBoardTest, OpensAtTheCurrentLevelsRow) {
    levels->SetUnlockedLevel(45);
    levels->SetNowLevel(42);
    UI::LevelBoard* board = Open();
    // Four to a row: level 42 sits in the row of 41 to 44, which is the first in view.
    EXPECT_EQ(Shown(*board).front()->level, 41);
    // Fewer cells than levels means that cells are reused while scrolling, which is what makes the
    // recycling test below matter.
    EXPECT_LT(board->scrollerLevel->CellCount(), 60);
}

TEST_F(LevelBoardTest, CellsShowLocksStarsAndTheCurrentLevelsMarks) {
    SetProgress();
    UI::LevelBoard* board = Open();
    board->scrollerLevel->ScrollTo(0);
    const auto cells = Shown(*board);
    // Twelve cells are three rows, levels 1 to 12, so both unlocked levels up to 7 and locked ones
    // from 8 are checked.
    ASSERT_GE(cells.size(), 12u);
    for (LevelItem* cell : cells) ExpectMarks(*cell, 7, 5);
    EXPECT_EQ(StarsShown(*CellOf(*board, 1)), 3);
    EXPECT_EQ(StarsShown(*CellOf(*board, 7)), 0);
}

TEST_F(LevelBoardTest, ARecycledCellDropsTheMarksOfItsLastLevel) {
    SetProgress();
    UI::LevelBoard* board = Open();
    LevelItem* cell = CellOf(*board, 5);
    ASSERT_TRUE(cell->nowImg->ActiveSelf());
    UI::SimpleViewHolder holder;
    // The cell last showed the current level. Level 9 is locked and level 2 is open with one star,
    // so between them the current marks, the lock and the stars all have to be set anew. The
    // std::any must hold a plain pointer to the level's info.
    for (int level : {9, 2}) {
        cell->UpdateCell(holder, std::any(&levels->dicLevelInfo.at(level)));
        ExpectMarks(*cell, 7, 5);
    }
}

TEST_F(LevelBoardTest, ATapPlaysAReachableLevelAndALockedOneIsIgnored) {
    const struct {
        int level;
        bool plays;
    } taps[] = {{3, true}, {7, true}, {5, true}, {8, false}, {60, false}};
    for (const auto& tap : taps) {
        SCOPED_TRACE("level " + std::to_string(tap.level));
        // An accepted tap changes the current level, so the progress is set again for each case.
        // The scroll index below counts from zero: level 60 is index 59.
        SetProgress();
        starter.started.clear();
        UI::LevelBoard* board = Open();
        const std::size_t pages = menu->Pages().size();
        board->scrollerLevel->ScrollTo(tap.level - 1);
        CellOf(*board, tap.level)->OnPointerClick({});
        EXPECT_EQ(levels->NowLevel(), tap.plays ? tap.level : 5);
        EXPECT_EQ(starter.started, tap.plays ? std::vector<int>{tap.level} : std::vector<int>{});
        EXPECT_EQ(menu->Pages().size(), tap.plays ? pages - 1 : pages)
            << "the list closes only when a level starts";
        // A refused tap leaves the list on the stack; without this the next case would open a
        // second list over it.
        if (!tap.plays) menu->Back(false);
    }
}

TEST_F(LevelBoardTest, TheRibbonNamesTheList) {
    UI::LevelBoard* board = Open();
    const Engine::Node* title = board->GetNode()->Find("Title/TxtTitle");
    ASSERT_NE(title, nullptr);
    const auto* text = title->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    // Without this check an empty caption would pass against an empty translation.
    EXPECT_FALSE(text->GetText().empty());
    EXPECT_EQ(text->GetText(), KPlugin::Localization::LocalizedUtil::T("LevelBoard_Title"));
}

TEST_F(LevelBoardTest, TheBackButtonClosesTheList) {
    UI::LevelBoard* board = Open();
    ASSERT_EQ(menu->Pages().size(), 1u);
    board->btnBack->OnPointerClick({});
    EXPECT_TRUE(menu->Pages().empty());
}

TEST_F(LevelBoardTest, WithoutALevelScreenATapSaysSoAndStillPicksTheLevel) {
    // With no starter installed the tap still sets the current level and leaves a line in the log.
    // The destructor puts the game's starter back.
    UI::LevelStarter::Install(nullptr);
    SetProgress();
    UI::LevelBoard* board = Open();
    CellOf(*board, 6)->OnPointerClick({});
    EXPECT_EQ(levels->NowLevel(), 6);
    EXPECT_TRUE(log.Contains("no level screen to start level 6"));
}

}  // namespace
