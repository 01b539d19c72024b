// The recycling list against real templates: a 340 x 450 view of 100 x 100 cells, three to a row,
// 10 apart, so a row takes 110 units and at most six rows are ever in view.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/UiTypes.h"
#include "net/resources/UResources.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "ui_framework/scroll/ScrollTypes.h"
#include "ui_framework/scroll/SimpleCellView.h"
#include "ui_framework/scroll/SimpleScroller.h"

namespace {

using UI::SimpleScroller;

// Drives the list by offset, index and new data, and compares the cells it shows with a range that
// ExpectedRange works out separately. The fixture registers the types and writes a cell template;
// MakeList writes a list template that names it and instantiates the list in the fixture's world.
// Every NumberCell remembers its last item and appends it to this one log, shared by all cells, so
// tests can check what was bound as well as what is shown. The log is cleared for each test and
// again before a measured move.
std::vector<int>& Binds() {
    static std::vector<int> binds;
    return binds;
}

// Shows an int item and notes every bind.
class NumberCell : public UI::SimpleCellView {
public:
    // No item has the value -1, so a cell shown without being bound fails the comparison in
    // ExpectShows.
    int shown = -1;
    void UpdateCell(UI::SimpleViewHolder& holder, const std::any& item) override {
        // std::any_cast throws unless the item holds exactly an int, which is what Numbers stores.
        shown = std::any_cast<int>(item);
        Binds().push_back(shown);
    }
};

constexpr float ROW = 110;
constexpr float VIEW_HEIGHT = 450;

class SimpleScrollerTest : public ::testing::Test {
protected:
    SimpleScrollerTest() {
        // The static's initialiser runs once per process, so the types are registered once however
        // many tests build the fixture.
        static const bool registered = [] {
            Engine::RegisterEngineTypes();
            Engine::RegisterUiTypes();
            UI::RegisterScrollTypes();
            Engine::TypeRegistry::Register<NumberCell>("NumberCell");
            return true;
        }();
        (void)registered;
        Binds().clear();
        WriteCell(100, 1);
    }

    // Only width and scale vary; the height stays 100. A test that wants another cell has to call
    // this before MakeList, as the list takes its cell size from the template.
    void WriteCell(int width, float scale) {
        content.Write("UI/Cell.json", R"({"name": "Cell", "scale": [)" + std::to_string(scale) +
                                          ", " + std::to_string(scale) + R"(, 1], "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [)" +
                                          std::to_string(width) + R"(, 100]}},
            {"type": "NumberCell"}]})");
    }

    SimpleScroller* MakeList(const std::string& cell = "UI/Cell", Engine::Node* parent = nullptr) {
        content.Write("UI/List.json", R"({"name": "List", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                 "sizeDelta": [340, 450]}},
            {"type": "SimpleScroller", "fields": {"cellTemplate": ")" +
                                          cell + R"(", "columns": 3,
                                                  "spacing": [10, 10]}}]})");
        auto prefab = KPlugin::Update::UResources::Load<Engine::Template>("UI/List");
        return Engine::Instantiate(*prefab, parent)->GetComponent<SimpleScroller>();
    }

    // Item i holds the value i, so a cell's item can be compared directly with its index.
    static UI::ScrollerData Numbers(int count) {
        auto list = std::make_shared<std::vector<std::any>>();
        for (int i = 0; i < count; ++i) list->emplace_back(i);
        return list;
    }

    // The items the view must show at `offset`: every row any part of which lies in view.
    static std::pair<int, int> ExpectedRange(float offset, int count) {
        // Rounds up: 1000 items make 334 rows, the last with a single item.
        const int rows = (count + 2) / 3;
        // A row ends 100 below its top, before the gap. At offset 100 row 0 is just out of view,
        // so the first row is 1 although row 1 starts only at 110.
        int first = 0;
        while (first * ROW + 100 <= offset) ++first;
        // Adds rows whose top lies strictly above the view's lower edge. At offset 0 row 4 starts
        // at 440 and counts, row 5 at 550 does not.
        int last = first;
        while ((last + 1) * ROW < offset + VIEW_HEIGHT && last + 1 < rows) ++last;
        // The last row may be short, so the end is capped by count: 4 items give {0, 3}, not {0,
        // 5}.
        return {first * 3, std::min(count, (last + 1) * 3) - 1};
    }

    // Every shown cell holds the item of its index, and the shown items are exactly the range.
    static void ExpectShows(const SimpleScroller& list, std::pair<int, int> range) {
        const auto cells = list.VisibleCells();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(static_cast<int>(cells.size()), range.second - range.first + 1)
            << "offset " << list.ScrollOffset();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->ItemIndex(), range.first + static_cast<int>(i));
            EXPECT_EQ(cells[i]->Root()->GetComponent<NumberCell>()->shown, cells[i]->ItemIndex());
            EXPECT_TRUE(cells[i]->Root()->ActiveInHierarchy());
        }
    }

    void Step(float seconds) { world->Step(seconds); }

    TestSupport::ScopedDataFolder data;
    TestSupport::ScopedContentFolder content;
    // Declared after the two folders and so destroyed before them: the nodes are gone by the time
    // the folders are.
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::LogRecorder log;
};

TEST_F(SimpleScrollerTest, ScrollingThroughAThousandItemsKeepsOnlyTheVisibleCells) {
    SimpleScroller* list = MakeList();
    list->SetDatas(Numbers(1000));
    ExpectShows(*list, {0, 14});

    // Quarter-row steps from top to bottom land on both whole rows and rows cut by the edges.
    for (float offset = 0; offset <= list->MaxScrollOffset(); offset += ROW / 4) {
        // This moves the content without telling the list, so the cells are checked only after a
        // step. ScrollTo is checked without one.
        list->content->SetAnchoredPosition({0, offset});
        Step(1.0f / 60);
        ExpectShows(*list, ExpectedRange(offset, 1000));
        ASSERT_LE(list->CellCount(), 18) << "more cells than six rows at offset " << offset;
    }
    list->ScrollTo(999);
    EXPECT_EQ(list->VisibleCells().back()->ItemIndex(), 999);
    EXPECT_LE(list->CellCount(), 18);
}

TEST_F(SimpleScrollerTest, CellsEnteringTheViewAreBoundInItemOrder) {
    SimpleScroller* list = MakeList();
    list->SetDatas(Numbers(1000));
    EXPECT_EQ(Binds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    struct Move {
        int toIndex;
        std::vector<int> binds;
    };
    // The moves run in order on one list, so each expects the position the previous one left.
    // Index 3 puts row 1 on top at offset 110; the view then ends at 560 and lets in row 5, which
    // starts at 550. Moving back binds row 0 anew, although it was shown before.
    const Move moves[] = {
        {3, {15, 16, 17}},  // one row down: only the new row
        {0, {0, 1, 2}},     // and back up
        {300,
         {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313,
          314}},  // a far jump
    };
    for (const Move& move : moves) {
        Binds().clear();
        list->ScrollTo(move.toIndex);
        EXPECT_EQ(Binds(), move.binds) << "to " << move.toIndex;
    }
    Binds().clear();
    list->ScrollTo(300);
    EXPECT_TRUE(Binds().empty()) << "an unmoved list re-binds nothing";
}

TEST_F(SimpleScrollerTest, ScrollToPutsTheItemsRowAtTheTopWithinBothEnds) {
    SimpleScroller* list = MakeList();
    list->SetDatas(Numbers(1000));
    // 334 rows: 36730 high, so the list ends 36280 down.
    const float end = 334 * ROW - 10 - VIEW_HEIGHT;
    ASSERT_FLOAT_EQ(list->MaxScrollOffset(), end);
    // Index 31 sits inside row 10 and lands where 30 does. Item 996 begins row 332, whose own
    // offset of 36520 lies past the end, so it stops at 36280. Indices outside the list go to the
    // nearer end.
    const struct {
        int index;
        float offset;
    } cases[] = {{0, 0},  {2, 0},     {30, 10 * ROW}, {31, 10 * ROW},
                 {-5, 0}, {999, end}, {996, end},     {5000, end}};
    for (const auto& c : cases) {
        list->ScrollTo(c.index);
        EXPECT_FLOAT_EQ(list->ScrollOffset(), c.offset) << "index " << c.index;
        ExpectShows(*list, ExpectedRange(c.offset, 1000));
    }
}

TEST_F(SimpleScrollerTest, SmoothScrollGlidesThereAndStopsOnTheRow) {
    SimpleScroller* list = MakeList();
    list->SetDatas(Numbers(1000));
    list->ScrollTo(300, 0.5f);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0) << "a glide starts from where the list is";

    float previous = 0;
    // 15 frames are 0.25 s, half of the glide, so every frame must still move the list.
    for (int frame = 0; frame < 15; ++frame) {
        Step(1.0f / 60);
        EXPECT_GT(list->ScrollOffset(), previous);
        previous = list->ScrollOffset();
        ExpectShows(*list, ExpectedRange(previous, 1000));
    }
    EXPECT_LT(previous, 100 * ROW);
    // Now 0.75 s in all, past the 0.5 s glide, which also shows that it does not run on beyond the
    // row.
    for (int frame = 0; frame < 30; ++frame) Step(1.0f / 60);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 100 * ROW);
    ExpectShows(*list, ExpectedRange(100 * ROW, 1000));
    EXPECT_LE(list->CellCount(), 18);
}

TEST_F(SimpleScrollerTest, AJumpOrNewDataDuringAGlideWins) {
    SimpleScroller* list = MakeList();
    list->SetDatas(Numbers(1000));
    list->ScrollTo(600, 1);
    Step(0.1f);
    list->ScrollTo(30);
    // 1.5 s is longer than the whole 1 s glide, so one still running would have carried the list
    // away.
    for (int frame = 0; frame < 90; ++frame) Step(1.0f / 60);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 10 * ROW);

    list->ScrollTo(600, 1);
    Step(0.1f);
    list->SetDatas(Numbers(50));
    for (int frame = 0; frame < 90; ++frame) Step(1.0f / 60);
    // 50 items fill 17 rows, 1860 high, and could scroll as far as 1410. The 0 is therefore no
    // result of clamping: new data returns the list to its top.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    ExpectShows(*list, {0, 14});
}

TEST_F(SimpleScrollerTest, ItemsGivenBeforeTheListIsFirstShownAppearWhenItIs) {
    // A page of tabs not shown yet, as a shop opens its other tabs.
    Engine::Node* page = Engine::Node::Create("Page");
    page->AddComponent<Engine::RectTransform>();
    page->SetActive(false);
    SimpleScroller* list = MakeList("UI/Cell", page);
    list->SetDatas(Numbers(5));
    page->SetActive(true);
    // Checked with no step in between, so activating the page must itself fill the cells from the
    // data set earlier.
    ExpectShows(*list, {0, 4});
}

TEST_F(SimpleScrollerTest, ShortAndEmptyListsShowOnlyTheirItems) {
    SimpleScroller* list = MakeList();
    list->SetDatas(Numbers(4));
    ExpectShows(*list, {0, 3});
    // Two rows are 210 high in a view of 450, which leaves nothing to scroll.
    list->ScrollTo(3);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0) << "a list shorter than its view does not move";

    list->SetDatas(Numbers(0));
    EXPECT_TRUE(list->VisibleCells().empty());
    // A null list counts as an empty one, and scrolling afterwards must still work.
    list->SetDatas(nullptr);
    EXPECT_TRUE(list->VisibleCells().empty());
    list->ScrollTo(10);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
}

TEST_F(SimpleScrollerTest, ClearActiveEmptiesTheCallersOwnList) {
    SimpleScroller* list = MakeList();
    UI::ScrollerData items = Numbers(40);
    // ScrollerData is a shared pointer, so the list and the test hold the same vector. A caller
    // that wants its items after ClearActive has to keep a copy.
    list->SetDatas(items);
    ASSERT_EQ(list->VisibleCells().size(), 15u);
    list->ClearActive();
    EXPECT_TRUE(items->empty());
    EXPECT_TRUE(list->VisibleCells().empty());
}

TEST_F(SimpleScrollerTest, CellSizeIsTheTemplatesSizeTimesItsScale) {
    // Replaces the fixture's cell before the list is made: 200 x 0.5 = 100 wide and 100 x 0.5 = 50
    // high.
    WriteCell(200, 0.5f);
    SimpleScroller* list = MakeList();
    EXPECT_FLOAT_EQ(list->CellSize().x, 100);
    EXPECT_FLOAT_EQ(list->CellSize().y, 50);
    Engine::Node* templateCell = list->GetNode()->FindChild("TemplateCell");
    ASSERT_NE(templateCell, nullptr);
    EXPECT_FALSE(templateCell->ActiveSelf()) << "the template cell itself is never shown";
    EXPECT_FLOAT_EQ(templateCell->GetComponent<UI::LayoutElement>()->preferredWidth, 100);
}

TEST_F(SimpleScrollerTest, WithoutViewportOrContentTheListMakesThemItself) {
    SimpleScroller* list = MakeList();
    Engine::Node* viewport = list->GetNode()->FindChild("ViewPort");
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(list->viewport.Get(), viewport->GetRectTransform());
    EXPECT_EQ(list->content->GetNode()->Parent(), viewport);
    EXPECT_FLOAT_EQ(viewport->GetRectTransform()->GetRect().height, VIEW_HEIGHT);
}

TEST_F(SimpleScrollerTest, AMissingCellTemplateLeavesAnEmptyListAndSaysSo) {
    SimpleScroller* list = MakeList("UI/NoSuchCell");
    list->SetDatas(Numbers(10));
    EXPECT_TRUE(list->VisibleCells().empty());
    EXPECT_TRUE(log.Contains("UI/NoSuchCell"));
}

}  // namespace
