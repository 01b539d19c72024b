// Which mark a red dot follows as the home screen binds, rebinds and hides it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/modules/NotifyMark.h"
#include "engine/core/World.h"
#include "screens/widgets/CommonRedPoint.h"

namespace {

// Builds a fresh widget for one test. Members are made in the order they are declared and
// destroyed in reverse. Node::Create and AddComponent are given no world, so world has to stand
// before root, dot and point. Moving the marks below it would end their life while the widget that
// may still listen to them exists.
struct RedDot {
    // The marks outlive the world, as the client's modules outlive the screens.
    GameClient::NotifyMark a, b;
    Engine::World world;
    Engine::Node* root = Engine::Node::Create("RedPoint");
    Engine::Node* dot = Engine::Node::Create("Dot", root);
    UI::CommonRedPoint* point = root->AddComponent<UI::CommonRedPoint>();

    // Runs after AddComponent, so the component is added while goRedPoint is still unset; the
    // tests bind a mark only afterwards.
    RedDot() { point->goRedPoint = dot; }
    void Hide() { root->SetActive(false); }
    void Show() { root->SetActive(true); }
};

struct MarkCase {
    const char* name;
    // Gets the fixture by reference and does the whole scenario on it; the test body checks the
    // dot once, after the last step, so states in between go unchecked.
    std::function<void(RedDot&)> steps;
    // Compared with the dot's own active flag. Hiding root does not change that flag, so false
    // means the widget itself switched the dot off.
    bool dotShown;
};

class RedDotMarks : public ::testing::TestWithParam<MarkCase> {};

// Each case gets its own RedDot, so marks and listeners never carry over from one scenario to the
// next.
TEST_P(RedDotMarks, DotFollowsTheBoundMarkOnly) {
    RedDot f;
    GetParam().steps(f);
    EXPECT_EQ(f.dot->ActiveSelf(), GetParam().dotShown);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(CommonRedPoint, RedDotMarks,
                         ::testing::Values(MarkCase{"BindingShowsTheCurrentStateAtOnce",
                                                    [](RedDot& f) {
                                                        // The mark is raised before anything listens, so the
                                                        // dot can only be right if SetData reads the current
                                                        // state as well as subscribing.
                                                        f.a.ChangeNotify(true);
                                                        f.point->SetData(&f.a);
                                                    },
                                                    true},
                                           MarkCase{"BoundMarkClearedHidesTheDot",
                                                    [](RedDot& f) {
                                                        f.point->SetData(&f.a);
                                                        f.a.ChangeNotify(true);
                                                        f.a.ChangeNotify(false);
                                                    },
                                                    false},
                                           MarkCase{"FormerMarkNoLongerTouchesTheDot",
                                                    [](RedDot& f) {
                                                        f.point->SetData(&f.a);
                                                        // Rebinding has to drop the listener on a; otherwise
                                                        // raising a below would light a dot that now belongs
                                                        // to b.
                                                        f.point->SetData(&f.b);
                                                        f.a.ChangeNotify(true);
                                                    },
                                                    false},
                                           MarkCase{"NewMarkDrivesTheDot",
                                                    [](RedDot& f) {
                                                        f.point->SetData(&f.a);
                                                        f.point->SetData(&f.b);
                                                        f.b.ChangeNotify(true);
                                                    },
                                                    true},
                                           MarkCase{"NoMarkHidesTheDot",
                                                    [](RedDot& f) {
                                                        f.a.ChangeNotify(true);
                                                        f.point->SetData(&f.a);
                                                        // The dot is lit by the line above, so the false
                                                        // expected here comes from binding null, which hides
                                                        // the dot at once.
                                                        f.point->SetData(nullptr);
                                                    },
                                                    false},
                                           MarkCase{"NoMarkKeepsFollowingTheOldOne",
                                                    [](RedDot& f) {
                                                        f.point->SetData(&f.a);
                                                        // Binding null hides the dot but leaves the listener
                                                        // on a in place, so raising a afterwards lights it
                                                        // again. Code that binds null must not count on it
                                                        // to unsubscribe.
                                                        f.point->SetData(nullptr);
                                                        f.a.ChangeNotify(true);
                                                    },
                                                    true},
                                           MarkCase{"ShownAgainWithoutBindingStaysHidden",
                                                    [](RedDot& f) {
                                                        f.a.ChangeNotify(true);
                                                        f.point->SetData(&f.a);
                                                        // Hiding the widget ends its listening, and showing
                                                        // it again does not restore it. The mark goes to
                                                        // false and back to true below, which would light
                                                        // the dot if a listener were left.
                                                        f.Hide();
                                                        f.Show();
                                                        f.a.ChangeNotify(false);
                                                        f.a.ChangeNotify(true);
                                                    },
                                                    false},
                                           MarkCase{"BoundWhileHiddenFollowsOnceShown",
                                                    [](RedDot& f) {
                                                        // The reverse order of the case above: a binding
                                                        // made while the widget is hidden survives the next
                                                        // Show, so the later change gets through.
                                                        f.Hide();
                                                        f.point->SetData(&f.a);
                                                        f.Show();
                                                        f.a.ChangeNotify(true);
                                                    },
                                                    true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CommonRedPoint, DestroyedDotStopsListening) {
    RedDot f;
    f.point->SetData(&f.a);
    f.world.Destroy(f.root);
    f.world.Step(1.0f / 60);
    // The mark is a member of the fixture and still alive, so the call itself is valid. Nothing is
    // compared afterwards: the test passes if the notification returns without touching the
    // destroyed widget.
    f.a.ChangeNotify(true);  // would reach a freed behaviour if it still listened
    SUCCEED();
}

}  // namespace
