// Keeping the focused cell in sight: the scroll target a scroll view's cell works out, and the
// recycling list gliding each focused cell to the middle of its view as the arrows walk down it.
#include <algorithm>

#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/ScrollRect.h"
#include "net/resources/UResources.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "tests/ui_framework/focus/FocusFixture.h"
#include "ui_framework/focus/FocusOSAItem.h"
#include "ui_framework/focus/FocusScrollView.h"
#include "ui_framework/scroll/ScrollTypes.h"
#include "ui_framework/scroll/SimpleScroller.h"

namespace FocusTest {
namespace {

using Engine::Key;
using KPlugin::Focus::FocusScrollViewButton;
using KPlugin::Focus::FocusScrollViewItem;

class FocusScrollViewTest : public FocusFixture {
protected:
    // A 300 x 300 view whose content hangs from its top edge, both pivots at the top centre.
    FocusScrollViewTest() {
        SwitchOn();
        auto* viewRect = view->AddComponent<Engine::RectTransform>();
        viewRect->SetSizeDelta({300, 300});
        viewRect->SetPivot({0.5f, 1});
        Engine::Node* contentNode = Engine::Node::Create("Content", view);
        content = contentNode->AddComponent<Engine::RectTransform>();
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({300, 2000});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(true);
    }

    FocusScrollViewButton* Cell(const std::string& name, float y, float width = 100) {
        auto* button = Control<FocusScrollViewButton>(content->GetNode(), name, 0, y);
        Engine::RectTransform* rect = button->GetNode()->GetRectTransform();
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetSizeDelta({width, 100});
        button->GetNode()->AddComponent<FocusScrollViewItem>();
        return button;
    }

    Engine::Node* screen = Screen("Screen");
    Engine::Node* view = Engine::Node::Create("View", screen);
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
};

TEST_F(FocusScrollViewTest, TheContentMovesJustEnoughToShowTheCell) {
    struct Case {
        const char* name;
        Engine::Vector2 scrolled;  // the content's position before
        float cellY, cellWidth;    // the cell's centre from the content's top, and its width
        Engine::Vector2 target;
    };
    const Case CASES[] = {
        {"inside", {0, 0}, -150, 100, {0, 0}},
        {"below", {0, 0}, -450, 100, {0, 200}},
        {"above", {0, 500}, -50, 100, {0, 0}},
        // Wider than the view on both sides: its left edge goes to the view's left edge.
        {"wide", {0, 0}, -150, 500, {100, 0}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        content->SetAnchoredPosition(c.scrolled);
        FocusScrollViewButton* cell = Cell(c.name, c.cellY, c.cellWidth);
        Frames();
        cell->GetComponent<FocusScrollViewItem>()->UpdatePos();
        const Engine::Vector3 target = cell->GetComponent<FocusScrollViewItem>()->targetPos;
        EXPECT_FLOAT_EQ(target.x, c.target.x);
        EXPECT_FLOAT_EQ(target.y, c.target.y);
        cell->GetNode()->SetActive(false);
    }
}

TEST_F(FocusScrollViewTest, AFocusedCellPullsTheContentUntilTheFocusLeaves) {
    Cell("Top", -50);
    Cell("Low", -550);
    Settle();
    ASSERT_EQ(Focused(), "Top");
    Click(Key::Down);
    ASSERT_EQ(Focused(), "Low");
    Frames(120);
    EXPECT_NEAR(content->GetNode()->LocalPosition().y, 300, 1);
    Click(Key::Up);
    Frames(120);
    // Top was above the view once the content moved: it is pulled back into sight.
    EXPECT_NEAR(content->GetNode()->LocalPosition().y, 0, 1);
}

// A list of 1 x 100 cells 10 apart (rows 110 apart) in a 450 high view.
class FocusRecyclingListTest : public FocusFixture {
protected:
    FocusRecyclingListTest() {
        UI::RegisterScrollTypes();
        SwitchOn();
        content.Write("UI/Cell.json", R"({"name": "Cell", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
            {"type": "Image", "fields": {"raycastTarget": true}},
            {"type": "FocusOSAItem"}]})");
        content.Write("UI/List.json", R"({"name": "List", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [340, 450]}},
            {"type": "SimpleScroller", "fields": {"cellTemplate": "UI/Cell",
                                                  "spacing": [10, 10]}}]})");
        auto prefab = KPlugin::Update::UResources::Load<Engine::Template>("UI/List");
        list = Engine::Instantiate(*prefab, Screen("Levels"))->GetComponent<UI::SimpleScroller>();
        auto items = std::make_shared<std::vector<std::any>>();
        for (int i = 0; i < 100; ++i) items->emplace_back(i);
        list->SetDatas(items);
    }

    int FocusedIndex() {
        auto* cell = dynamic_cast<FocusOSAItem*>(Manager().CurrentFocusItem.Get());
        return cell ? cell->index : -1;
    }

    TestSupport::ScopedDataFolder data;
    TestSupport::ScopedContentFolder content;
    UI::SimpleScroller* list = nullptr;
};

TEST_F(FocusRecyclingListTest, WalkingDownKeepsTheFocusedCellInTheMiddle) {
    Settle();
    ASSERT_EQ(FocusedIndex(), 0);
    for (int index = 1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        Click(Key::Down);
        ASSERT_EQ(FocusedIndex(), index);
        Frames(20);
        // The cell's top edge half-way down the view, as far as the list's top allows.
        EXPECT_NEAR(list->ScrollOffset(), std::max(0.0f, index * 110.0f - 225), 0.5f);
    }
}

}  // namespace
}  // namespace FocusTest
