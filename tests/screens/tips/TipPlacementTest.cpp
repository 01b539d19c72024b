// A toast answering a press never covers the control that was pressed, and goes back to its own
// place after a press elsewhere.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UiImage.h"
#include "screens/tips/CommonTip.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

class TipPlacementTest : public TestSupport::ScreenFixture {
protected:
    TipPlacementTest() { OpenMenu(); }

    // A button on the launcher's canvas, centred at `y` units from the middle.
    Engine::Node* ButtonAt(float y) {
        Engine::Node* node = Engine::Node::Create("Pressed", Menu().GetNode());
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({560, 136});
        rect->SetAnchoredPosition({0, y});
        node->AddComponent<Engine::UiImage>();
        node->AddComponent<Engine::Button>();
        return node;
    }
    static Engine::FloatRect PixelsOf(const Engine::Node& node) {
        return Engine::PixelBounds(*Engine::LocalToPixels(node),
                                   node.GetRectTransform()->GetRect());
    }
    Engine::FloatRect TipAfterPressing(Engine::Node& pressed) {
        Engine::EventSystem::Current()->Tap(pressed);
        UI::CommonTip::Show("Undo unlocks at level 3");
        Step();
        return PixelsOf(*UI::CommonTip::Ins()->GetNode());
    }
};

TEST_F(TipPlacementTest, TheToastMovesOffThePressedButtonAndBackAfterAPressElsewhere) {
    Engine::Node* far = ButtonAt(700);
    const Engine::FloatRect rest = TipAfterPressing(*far);
    for (float y : {-500.0f, -560.0f, -440.0f}) {
        Engine::Node* under = ButtonAt(y);
        const Engine::FloatRect tip = TipAfterPressing(*under);
        EXPECT_TRUE(tip.Intersect(PixelsOf(*under)).Empty()) << "a button at " << y;
        Engine::Destroy(under);
        Step();
    }
    EXPECT_EQ(TipAfterPressing(*far), rest);
}

}  // namespace
