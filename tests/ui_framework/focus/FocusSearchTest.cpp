// The neighbour search on small grids of controls: nearness against direction, the bonuses,
// fixed and preferred neighbours, exceptions, and the controls that cannot take the focus.
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "tests/ui_framework/focus/FocusFixture.h"
#include "ui_framework/effects/UGUIGrey.h"
#include "ui_framework/focus/FocusItemNeighbours.h"
#include "ui_framework/focus/FocusScrollView.h"

namespace FocusTest {
namespace {

using KPlugin::Focus::FocusDirType;
using KPlugin::Focus::FocusList;

class FocusSearchTest : public FocusFixture {
protected:
    FocusSearchTest() { origin->FindRoot(); }

    Engine::Node* screen = Screen("Screen");
    FocusItem* origin = Control(screen, "Origin", 0, 0);

    FocusItem* Add(const std::string& name, float x, float y, Engine::Node* parent = nullptr) {
        FocusItem* item = Control(parent ? parent : screen, name, x, y);
        item->FindRoot();
        all.emplace_back(item);
        return item;
    }

    std::string Go(FocusItem& from, FocusDirType dir) {
        FocusItem* to = from.Get(dir, &all);
        return to ? to->GetNode()->Name() : "null";
    }

    FocusList all{origin};
};

TEST_F(FocusSearchTest, TheNearestCandidateInTheDirectionWins) {
    struct Case {
        const char* name;
        float x, y;
    };
    // Right at 100 scores 1.01, at 200 1.005, at 45 degrees and 50 away 0.727.
    for (const Case& c :
         {Case{"Far", 200, 0}, Case{"Near", 100, 0}, Case{"Diagonal", 35.36f, 35.36f}})
        Add(c.name, c.x, c.y);
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Near");
    EXPECT_EQ(Go(*origin, FocusDirType::Up), "Diagonal");
    // Nothing lies to the left or below: the focus stays.
    EXPECT_EQ(Go(*origin, FocusDirType::Left), "Origin");
    EXPECT_EQ(Go(*origin, FocusDirType::Down), "Origin");
    // Without a candidate list the focus stays too.
    EXPECT_EQ(origin->Get(FocusDirType::Right, nullptr), origin);
}

TEST_F(FocusSearchTest, CandidatesAtTheMinimumCosineOrBelowAreNeverChosen) {
    // Cosine exactly 0.2 to the right, and one well inside the cone but farther.
    Add("Edge", 20, 97.98f);
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Origin");
    Add("Inside", 300, 100);
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Inside");
    origin->Dot = 0.95f;
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Origin");
}

TEST_F(FocusSearchTest, ACandidateOnTheSamePointIsSkippedWithAnError) {
    Add("Twin", 0, 0);
    Add("Right", 100, 0);
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Right");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "找到完全重合的点，跳过Twin"));
}

TEST_F(FocusSearchTest, WeightsAndBonusesShiftTheChoice) {
    Engine::Node* other = Screen("Other");
    Add("Near", 100, 0, other);
    FocusItem* sibling = Add("Sibling", 150, 0);
    // Default weights: nearness decides, and the same-parent bonus needs a nearness above 1.1.
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Near");
    // Weighted nearness: both above 1.1; the sibling in line gets 1500.
    origin->DisWeight = 200;
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Sibling");
    // Slightly off the line (cosine under 0.99): no bonus, the nearer one again.
    sibling->GetNode()->GetRectTransform()->SetAnchoredPosition({150, 30});
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Near");
    // A root bonus for candidates of this item's own screen.
    origin->RootWeight = 5;
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Sibling");
}

TEST_F(FocusSearchTest, ChildrenOfTheItemShareTheBonus) {
    origin->DisWeight = 200;
    Engine::Node* other = Screen("Other");
    Add("Near", 100, 0, other);
    Add("Child", 150, 0, origin->GetNode());
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Child");
}

TEST_F(FocusSearchTest, FixedNeighboursComeFirstUnlessBlockedOrInactive) {
    Add("Near", 100, 0);
    FocusItem* fixed = Add("Fixed", -300, 300);
    origin->Right = fixed;
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Fixed");
    fixed->SetIsActive(false);
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Near");
    origin->DisableRight = true;
    EXPECT_EQ(Go(*origin, FocusDirType::Right), "Origin");
}

TEST_F(FocusSearchTest, PreferredListsFallBackToTheSearchWhenNoEntryCanTakeTheFocus) {
    auto* multi = Control<KPlugin::Focus::FocusItemMulti>(screen, "Multi", 0, -500);
    all.emplace_back(multi);
    Add("Near", 100, -500);
    FocusItem* first = Add("First", -200, 0);
    FocusItem* second = Add("Second", -200, 100);
    multi->Rights = {first, second};
    EXPECT_EQ(Go(*multi, FocusDirType::Right), "First");
    first->SetIsActive(false);
    EXPECT_EQ(Go(*multi, FocusDirType::Right), "Second");
    second->GetNode()->SetActive(false);
    EXPECT_EQ(Go(*multi, FocusDirType::Right), "Near");
}

TEST_F(FocusSearchTest, ExceptedCandidatesAreLeftOutOfTheirDirectionOnly) {
    auto* except = Control<KPlugin::Focus::FocusItemWithExcept>(screen, "Except", 0, -500);
    all.emplace_back(except);
    FocusItem* near = Add("Near", 100, -500);
    Add("Far", 300, -500);
    FocusItem* left = Add("LeftOne", -100, -500);
    except->RightExcept = {near, left};
    EXPECT_EQ(Go(*except, FocusDirType::Right), "Far");
    EXPECT_EQ(Go(*except, FocusDirType::Left), "LeftOne");
    // A fixed neighbour is taken as it is and keeps the item's first-focus preference; a
    // search drops it.
    except->HoldFirst();
    except->Right = near;
    EXPECT_EQ(Go(*except, FocusDirType::Right), "Near");
    EXPECT_TRUE(except->FirstFocus);
    EXPECT_EQ(Go(*except, FocusDirType::Left), "LeftOne");
    EXPECT_FALSE(except->FirstFocus);
}

TEST_F(FocusSearchTest, ControlsThatCannotBeUsedAreSkipped) {
    struct Case {
        const char* name;
        void (*spoil)(FocusItem&);
        bool activeWithIgnoreAlpha;
    };
    const Case CASES[] = {
        {"grey",
         [](FocusItem& i) {
             UI::UGUIGrey::SetGreyMaterail(i.GetComponent<Engine::UiImage>(), true);
         },
         false},
        {"no touch target",
         [](FocusItem& i) { i.GetComponent<Engine::UiImage>()->SetRaycastTarget(false); }, false},
        {"transparent image",
         [](FocusItem& i) {
             i.GetComponent<Engine::UiImage>()->SetColor({1, 1, 1, 0});
         },
         true},
        {"transparent group",
         [](FocusItem& i) { i.GetNode()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0); }, true},
        {"hidden", [](FocusItem& i) { i.GetNode()->SetActive(false); }, false},
        {"switched off", [](FocusItem& i) { i.SetIsActive(false); }, false},
    };
    Add("Far", 300, 0);
    int index = 0;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        FocusItem* spoilt = Add("Spoilt" + std::to_string(index++), 100, 0);
        c.spoil(*spoilt);
        EXPECT_FALSE(spoilt->IsActive());
        EXPECT_EQ(Go(*origin, FocusDirType::Right), "Far");
        spoilt->IgnoreAlpha = true;
        EXPECT_EQ(spoilt->IsActive(), c.activeWithIgnoreAlpha);
        spoilt->GetNode()->SetActive(false);
    }
}

TEST_F(FocusSearchTest, ScrollButtonsPreferCellsOfTheirOwnList) {
    using KPlugin::Focus::FocusScrollViewButton;
    using KPlugin::Focus::FocusScrollViewItem;
    Engine::Node* list = Engine::Node::Create("List", screen);
    list->AddComponent<Engine::RectTransform>();
    const auto cell = [&](const std::string& name, float x, float y, Engine::Node* parent) {
        auto* button = Control<FocusScrollViewButton>(parent, name, x, y);
        button->mItem = button->GetNode()->AddComponent<FocusScrollViewItem>();
        all.emplace_back(button);
        return button;
    };
    FocusScrollViewButton* from = cell("Cell0", 0, -400, list);
    cell("Cell1", 150, -400, list);
    Add("Near", 100, -400);
    EXPECT_EQ(Go(*from, FocusDirType::Right), "Cell1");
    // The scroll button's own cone is fixed and narrower: cosine 0.4 is outside it.
    FocusScrollViewButton* lone = cell("Lone", 0, 400, list);
    lone->Dot = 0;
    Add("Wide", 40, 491.65f);
    EXPECT_EQ(Go(*lone, FocusDirType::Right), "Lone");
    from->mItem = nullptr;
    EXPECT_EQ(Go(*from, FocusDirType::Right), "Near");
    // A scroll button without its cell is reported and gets no bonus.
    FocusScrollViewButton* lost = cell("Lost", 0, -600, list);
    lost->mItem = nullptr;
    FocusScrollViewButton* looking = cell("Looking", -150, -600, list);
    EXPECT_EQ(Go(*looking, FocusDirType::Right), "Lost");
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "FocusScrollViewButton : Lost ViewItem is NULL"));
}

}  // namespace
}  // namespace FocusTest
