// Single tweens: what each kind animates, timing (delay, loops, time modes), control, callbacks,
// and the life of a tween next to the objects it animates.
#include <cmath>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Node;
using Engine::Tween;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;
using EngineTest::FadableWidget;
using EngineTest::TweenTest;

// One property that a tween can animate. The values are read back as a Vector3 whatever the
// property is, so a scalar such as alpha goes in x with zeros beside it, and one test body can
// compare all rows. Both functions get the node and the widget, and a row ignores the one it
// doesn't need.
struct PropertyCase {
    const char* name;
    // Starts a one-second linear tween on the fixture's node (or its widget).
    std::function<Tween(Node*, FadableWidget*)> start;
    std::function<Vector3(Node*, FadableWidget*)> read;
    Vector3 half;
    Vector3 end;
};

class TweenProperties : public TweenTest, public testing::WithParamInterface<PropertyCase> {};

// The node sits under a parent at (100, 0) scaled by 2 and turned by 10 degrees, so world and
// local values differ.
TEST_P(TweenProperties, ReachHalfwayAndTheEnd) {
    Node* parent = Node::Create("Board");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 10});
    // Passing false leaves the node's local position at zero, so its world position starts at the
    // parent's (100, 0). The expected values of the world rows rest on that.
    node->SetParent(parent, false);
    auto* widget = node->AddComponent<FadableWidget>();

    // The easing is set here rather than in each row. Linear makes two steps of 0.25 s land
    // exactly on half the change, so `half` is the plain midpoint of start and end.
    GetParam().start(node, widget).SetEase(Ease::Linear);
    Steps(2);
    const Vector3 half = GetParam().read(node, widget);
    EXPECT_NEAR(half.x, GetParam().half.x, 1e-4);
    EXPECT_NEAR(half.y, GetParam().half.y, 1e-4);
    EXPECT_NEAR(half.z, GetParam().half.z, 1e-4);
    Steps(2);
    const Vector3 end = GetParam().read(node, widget);
    EXPECT_NEAR(end.x, GetParam().end.x, 1e-4);
    EXPECT_NEAR(end.y, GetParam().end.y, 1e-4);
    EXPECT_NEAR(end.z, GetParam().end.z, 1e-4);
}

const PropertyCase PROPERTIES[] = {
    {"WorldPosition",
     [](Node* n, FadableWidget*) {
         // The x of the target equals the node's starting world x, so x must stay at 100 while y
         // goes 0, 20, 40. A tween that wrote these numbers as local ones would read back scaled
         // and turned by the parent.
         return Tweens::Move(n, {100, 40, 0}, 1);
     },
     [](Node* n, FadableWidget*) { return n->WorldPosition(); },
     {100, 20, 0},
     {100, 40, 0}},
    {"LocalPosition",
     [](Node* n, FadableWidget*) {
         return Tweens::LocalMove(n, {10, -20, 4}, 1);
     },
     [](Node* n, FadableWidget*) { return n->LocalPosition(); },
     {5, -10, 2},
     {10, -20, 4}},
    {"WorldRotation",
     [](Node* n, FadableWidget*) {
         // The parent's turn gives the node a world angle of 10 degrees at the start, so halfway
         // is (10 + 90) / 2 = 50, not 45.
         return Tweens::Rotate(n, {0, 0, 90}, 1);
     },
     [](Node* n, FadableWidget*) { return n->WorldEulerAngles(); },
     {0, 0, 50},
     {0, 0, 90}},
    {"LocalRotationTurnsTheLongWayWhenAsked",
     [](Node* n, FadableWidget*) {
         // Angles are interpolated as the plain numbers given. -270 is the same direction as 90,
         // but the halfway value has to be -135 and not 45, and the end has to read back as -270
         // without being wrapped into another range.
         return Tweens::LocalRotate(n, {0, 180, -270}, 1);
     },
     [](Node* n, FadableWidget*) { return n->LocalEulerAngles(); },
     {0, 90, -135},
     {0, 180, -270}},
    {"ScaleByVector",
     [](Node* n, FadableWidget*) {
         // Scale starts at 1 on each axis, so halfway is (1 + 3) / 2 = 2 for x and (1 + 0) / 2 =
         // 0.5 for y, while z has nothing to do.
         return Tweens::Scale(n, {3, 0, 1}, 1);
     },
     [](Node* n, FadableWidget*) { return n->LocalScale(); },
     {2, 0.5f, 1},
     {3, 0, 1}},
    {"UniformScale",
     [](Node* n, FadableWidget*) { return Tweens::Scale(n, 0.5f, 1); },
     [](Node* n, FadableWidget*) { return n->LocalScale(); },
     {0.75f, 0.75f, 0.75f},
     {0.5f, 0.5f, 0.5f}},
    {"Alpha",
     [](Node*, FadableWidget* w) { return Tweens::Fade(w, 0, 1); },
     [](Node*, FadableWidget* w) { return Vector3(w->alpha, 0, 0); },
     {0.5f, 0, 0},
     {0, 0, 0}},
    {"ColourThroughGetterAndSetter",
     [](Node* n, FadableWidget*) {
         // The node's scale stands in for a colour: the getter yields (1, 0, 0, 1), and the setter
         // stores red, green and alpha as x, y and z. Halfway to (3, 1, 1, 0) that gives (2, 0.5,
         // 0.5). The red of 3 also shows that components above 1 are not clamped. Blue is not
         // observed.
         return Tweens::To<Engine::Color>([n] { return Engine::Color(n->LocalScale().x, 0, 0, 1); },
                                          [n](Engine::Color c) {
                                              n->SetLocalScale({c.r, c.g, c.a});
                                          },
                                          {3, 1, 1, 0}, 1);
     },
     [](Node* n, FadableWidget*) { return n->LocalScale(); },
     {2, 0.5f, 0.5f},
     {3, 1, 0}},
    {"NumberFromTo",
     [](Node* n, FadableWidget*) {
         // The start is an argument here, not read from an object, so the first value is 10
         // although the node stands at 0. Halfway is 15.
         return Tweens::Value(10, 20, 1, [n](float v) { n->SetLocalPosition({v, 0, 0}); });
     },
     [](Node* n, FadableWidget*) { return n->LocalPosition(); },
     {15, 0, 0},
     {20, 0, 0}},
};

// The row's name becomes part of the test's name. GoogleTest accepts just letters, digits and
// underscores there and needs the names to be unique, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenProperties, testing::ValuesIn(PROPERTIES),
                         [](const auto& test) { return test.param.name; });

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEndsAndNothingMovesBefore) {
    Tween tween = MoveX(10).SetDelay(0.5f);
    Steps(1);
    // Moved by hand while the delay still runs. Had the start been captured at creation, the tween
    // would run from 0 and pull the node back.
    node->SetLocalPosition({6, 0, 0});
    Steps(1);
    EXPECT_EQ(X(), 6);
    // Elapsed time leaves the delay out: 0.5 s have passed, and all of it was delay.
    EXPECT_EQ(tween.Elapsed(), 0);
    // Half of the one-second move from 6 to 10 gives 8. A start value of 0 would have given 5.
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 8);
}

TEST_F(TweenTest, EasingShapesTheValueAndACustomCurveServesAsEasing) {
    // InQuad squares the progress: 0.5 * 0.5 = 0.25 of the way, hence 2.5.
    MoveX(10).SetEase(Ease::InQuad);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2.5f);

    // The curve reaches 1 at half time and stays there, so the object is already at 10 after two
    // of four steps. Linear easing would show 5.
    Engine::AnimationCurve hold{{0, 0}, {0.5f, 1}, {1, 1}};
    Node* other = Node::Create("Other");
    Tweens::LocalMove(other, {10, 0, 0}, 1).SetEase(hold);
    Steps(2);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 10);
}

TEST_F(TweenTest, ARelativeTweenMovesByItsValueFromWhereItStarts) {
    node->SetLocalPosition({5, 5, 0});
    // The value is added to the start: 5 - 15 = -10 and 5 - 300 = -295.
    Tweens::LocalMove(node, {-15, -300, 0}, 1).SetRelative().SetEase(Ease::Linear);
    Steps(4);
    EXPECT_EQ(node->LocalPosition(), Vector3(-10, -295, 0));
}

// One looping tween and the state expected after a number of steps. `stepCompletes` counts
// finished passes, the last one included, so a tween of two loops that has ended reports 2.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    int quarterSteps;  // how long to run, in steps of 0.25 s
    float x;           // where a linear 0 -> 10 move over 1 s stands then
    int stepCompletes;
    bool active;
};

class TweenLoops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, StandWhereTheirLoopsPutThem) {
    int stepCompletes = 0;
    // The callback writes to a local by reference, so the counter has to outlive the steps below.
    Tween tween = MoveX(10).SetLoops(GetParam().loops, GetParam().type).OnStepComplete([&] {
        ++stepCompletes;
    });
    Steps(GetParam().quarterSteps);
    EXPECT_FLOAT_EQ(X(), GetParam().x);
    EXPECT_EQ(stepCompletes, GetParam().stepCompletes);
    EXPECT_EQ(tween.IsActive(), GetParam().active);
}

// Worked rows: RestartSecondPass runs 1.5 s, half of pass two, so 5. YoyoComesBack runs 1.25 s and
// is a quarter of the way back, so 7.5. IncrementalBuildsOn runs 2.5 s, two full moves and a half,
// so 25. EndlessYoyoKeepsGoing runs 10.25 s: ten passes are done, the eleventh goes forward again
// and stands at 2.5. An even number of yoyo passes ends at the start, an odd number at the end.
const LoopCase LOOPS[] = {
    {"RestartSecondPass", 2, LoopType::Restart, 6, 5, 1, true},
    {"RestartEndsAtTheEnd", 2, LoopType::Restart, 8, 10, 2, false},
    {"YoyoComesBack", 2, LoopType::Yoyo, 5, 7.5f, 1, true},
    {"YoyoOfTwoEndsAtTheStart", 2, LoopType::Yoyo, 8, 0, 2, false},
    {"YoyoOfThreeEndsAtTheEnd", 3, LoopType::Yoyo, 12, 10, 3, false},
    {"IncrementalBuildsOn", 3, LoopType::Incremental, 10, 25, 2, true},
    {"IncrementalEndsThreeMovesAway", 3, LoopType::Incremental, 12, 30, 3, false},
    {"EndlessYoyoKeepsGoing", -1, LoopType::Yoyo, 41, 2.5f, 10, true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, TweenLoops, testing::ValuesIn(LOOPS),
                         [](const auto& test) { return test.param.name; });

TEST_F(TweenTest, OneLongFrameCrossesEveryLoopItSpans) {
    int stepCompletes = 0;
    MoveX(10, 0.1f).SetLoops(-1).OnStepComplete([&] { ++stepCompletes; });
    // 0.35 s over passes of 0.1 s is three whole passes and half of a fourth. The callback must
    // fire for each pass crossed, not once per frame, and the rest of the time must carry over,
    // which gives 5. The comparison is loose because these decimals aren't exact in binary.
    world.Step(0.35f);
    EXPECT_EQ(stepCompletes, 3);
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(TweenTest, AZeroLengthTweenLandsOnItsFirstFrame) {
    // With a duration of 0 there is no elapsed / duration to compute, so the tween has to go
    // straight to the exact end value. The journal holds one entry, so completion fires once.
    MoveX(10, 0).OnComplete(Note("complete"));
    Steps(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyUnscaledTweensMove) {
    Node* clock = Node::Create("Clock");
    MoveX(10);
    Tweens::LocalMove(clock, {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetTimeMode(Engine::TimeMode::Unscaled);
    // A scale of 0 freezes the default time mode, while the unscaled tween goes on with real frame
    // time and covers 0.5 s in two steps.
    world.Time().SetTimeScale(0);
    Steps(2);
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(clock->LocalPosition().x, 5);
    // At a scale of 2 one step of 0.25 s counts as 0.5 s, so the scaled tween goes from 0 to 5 in
    // a single step.
    world.Time().SetTimeScale(2);
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNext) {
    struct Starter : Engine::Behaviour {
        std::function<void()> once;
        // `once` is emptied before the stored function runs, so the tween isn't started again by a
        // later frame.
        void Update() override { std::exchange(once, nullptr)(); }
    };
    auto* starter = node->AddComponent<Starter>();
    Steps(1);
    starter->once = [this] { MoveX(10); };
    Steps(1);
    // The tween was created inside this step's Update, yet gets none of the step's time. The next
    // step then brings exactly one quarter, 2.5. A tween that also counted the frame of its
    // creation would be at 5.
    EXPECT_EQ(X(), 0);
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

// One way for a tween to end or stop. `act` receives the fixture as an argument because the table
// is built before any fixture exists, so its lambdas have no node to capture.
struct EndingCase {
    const char* name;
    bool autoKill;
    std::function<void(TweenTest&, Tween&)> act;  // after half the tween has run
    std::vector<std::string> journal;
    float x;  // where the node stands afterwards, when it still exists
    bool active;
};

class TweenEndings : public TweenTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(TweenEndings, FireTheirOwnCallbacks) {
    Tween tween = MoveX(10).SetAutoKill(GetParam().autoKill);
    // Callbacks are written to the journal under this prefix, which is why the rows expect entries
    // such as "move.kill". Comparing the whole journal checks order, absence and duplicates in one
    // go.
    Journaled(tween, "move");
    Steps(2);
    // One row destroys the node. This reference then tests false, whereas a raw pointer would give
    // no sign of it, so X() is read just while the node exists.
    const Engine::Ref<Node> ball = node;
    GetParam().act(*this, tween);
    // One step more than the action needs. A tween that was killed or paused but still updated
    // would move from 5 to 7.5 here.
    Steps(1);
    EXPECT_EQ(journal, GetParam().journal);
    if (ball) {
        EXPECT_FLOAT_EQ(X(), GetParam().x);
    }
    EXPECT_EQ(tween.IsActive(), GetParam().active);
}

// Completion comes before the kill when both happen. With auto-kill off a finished tween stays
// active and has no kill entry. A plain Kill leaves the node at 5, while Kill(true) first jumps to
// 10 and completes. Destroying the target counts as a plain kill. In that last row the x of 5 is
// not compared, since the node is gone.
const EndingCase ENDINGS[] = {
    {"NaturalEnd",
     true,
     [](TweenTest& t, Tween&) { t.Steps(2); },
     {"move.start", "move.complete", "move.kill"},
     10,
     false},
    {"NaturalEndWithoutAutoKillStays",
     false,
     [](TweenTest& t, Tween&) { t.Steps(2); },
     {"move.start", "move.complete"},
     10,
     true},
    {"KillStopsWhereItIs",
     true,
     [](TweenTest&, Tween& tween) { tween.Kill(); },
     {"move.start", "move.kill"},
     5,
     false},
    {"KillCompletingJumpsToTheEnd",
     true,
     [](TweenTest&, Tween& tween) { tween.Kill(true); },
     {"move.start", "move.complete", "move.kill"},
     10,
     false},
    {"CompleteWithoutAutoKillKeepsIt",
     false,
     [](TweenTest&, Tween& tween) { tween.Complete(); },
     {"move.start", "move.complete"},
     10,
     true},
    {"PauseHolds",
     true,
     [](TweenTest&, Tween& tween) { tween.Pause(); },
     {"move.start", "move.pause"},
     5,
     true},
    {"KillTweensOfTheTarget",
     true,
     [](TweenTest& t, Tween&) { EXPECT_EQ(Tweens::KillTweensOf(t.node), 1); },
     {"move.start", "move.kill"},
     5,
     false},
    {"KillAllCompleting",
     true,
     [](TweenTest&, Tween&) { Tweens::KillAll(true); },
     {"move.start", "move.complete", "move.kill"},
     10,
     false},
    {"TargetDestroyedKillsWithoutCompleting",
     true,
     [](TweenTest& t, Tween&) { Engine::Destroy(t.node); },
     {"move.start", "move.kill"},
     5,
     false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, TweenEndings, testing::ValuesIn(ENDINGS),
                         [](const auto& test) { return test.param.name; });

TEST_F(TweenTest, PlayResumesRestartBeginsAgainAndGotoSeeks) {
    Tween tween = MoveX(10).SetAutoKill(false).SetDelay(0.25f);
    Journaled(tween, "move");
    // The first step is used up by the delay, so two steps of movement lead to 5.
    Steps(3);
    tween.Pause();
    // The second Pause changes nothing and must not call back: the journal at the end has a single
    // "move.pause".
    tween.Pause();
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 5);
    // Play goes on from where the tween stood, without a new delay and without another start
    // entry.
    tween.Play();
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 7.5f);

    // Restart writes the start value at once, not on the next step. The delay then runs again, so
    // of the two following steps one moves the node, to 2.5. It also accounts for the second
    // "move.start".
    tween.Restart();
    EXPECT_EQ(X(), 0);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2.5f);

    // Goto applies the value immediately and leaves the tween halted, so the next step changes
    // nothing. The time given doesn't include the delay: 0.5 is half of the move.
    tween.Goto(0.5f);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FALSE(tween.IsPlaying());
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 5);
    // A time past the end lands on the end and completes. Auto-kill is off, so the handle is still
    // alive to answer IsComplete, and the journal has no kill.
    tween.Goto(2);
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(journal, (std::vector<std::string>{"move.start", "move.pause", "move.start",
                                                 "move.complete"}));
}

TEST_F(TweenTest, GotoFarIntoAnEndlessTweenLandsAtOnceAndRefusesNonFiniteTimes) {
    Tween tween = MoveX(10, 0.5f).SetLoops(-1);
    // Passes last 0.5 s, so this is 4,000,000 whole passes plus 0.25 s, half of the next one,
    // which gives 5. The number still has its quarter as a float, because floats of this size are
    // 0.125 apart.
    tween.Goto(2000000.25f);
    EXPECT_FLOAT_EQ(X(), 5);
    // NaN and infinity belong to no pass and no position within one, so they are refused with an
    // exception, while any large finite time is just a seek.
    EXPECT_THROW(tween.Goto(NAN), std::invalid_argument);
    EXPECT_THROW(tween.Goto(INFINITY), std::invalid_argument);
}

TEST_F(TweenTest, SeveralTweensRunOnOneTargetAndDieWithItsTree) {
    Node* parent = Node::Create("Board");
    node->SetParent(parent);
    auto* widget = node->AddComponent<FadableWidget>();
    Tween move = MoveX(10);
    Tween scale = Tweens::Scale(node, 2, 1);
    Tween fade = Tweens::Fade(widget, 0, 1);
    Steps(1);
    // The scale and the fade are left at their default easing, so this asks for the direction of
    // change and not for exact values.
    EXPECT_GT(X(), 0);
    EXPECT_GT(node->LocalScale().x, 1);
    EXPECT_LT(widget->alpha, 1);

    // Destroying the parent has to end tweens two levels down: those on its child node and the one
    // whose target is a component of that child.
    Engine::Destroy(parent);
    Steps(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, AComponentTargetKillsOnlyItsOwnTweens) {
    auto* widget = node->AddComponent<FadableWidget>();
    Tween fade =
        Tweens::Fade(widget, 0, 1).OnKill(Note("fade.kill")).OnComplete(Note("fade.complete"));
    Tween move = MoveX(10);
    Steps(1);
    // The widget goes but its node stays. The fade is bound to the component and dies without
    // completing, while the move is bound to the node and keeps running.
    Engine::Destroy(widget);
    Steps(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(journal, std::vector<std::string>{"fade.kill"});
}

TEST_F(TweenTest, AGetterTweenGivenATargetDiesWithIt) {
    float value = 0;
    // A tween made from a getter and a setter refers to no object by itself. SetTarget ties its
    // life to the node, although the node is not what it animates.
    Tween tween =
        Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetTarget(node);
    Steps(1);
    // The value reached so far must stay as it is: two more steps after the Destroy may not call
    // the setter again.
    const float before = value;
    Engine::Destroy(node);
    Steps(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, before);
}

TEST_F(TweenTest, ATweenMayKillItselfOrAnotherFromItsCallbacks) {
    Node* other = Node::Create("Other");
    Tween victim = Tweens::LocalMove(other, {10, 0, 0}, 1)
                       .OnKill(Note("victim.kill"))
                       .OnComplete(Note("victim.complete"));
    // Declared before it is assigned, because the callbacks capture the handle by reference. It is
    // filled in by the time they run, as creating a tween doesn't update it.
    Tween self;
    self = MoveX(10)
               .OnUpdate([&] {
                   // True after the second step, when x is 5. The tween ends itself in the middle
                   // of its own update, so the two remaining steps may not move the node or
                   // complete it.
                   if (X() >= 5) self.Kill();
               })
               .OnKill([&] {
                   // Written before the victim is killed, since the victim's own OnKill runs
                   // within that call. This fixes the order of the two journal entries.
                   journal.push_back("self.kill");
                   victim.Kill();
               })
               .OnComplete(Note("self.complete"));
    Steps(4);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"self.kill", "victim.kill"}));
}

TEST_F(TweenTest, RestartingFromOnCompleteKeepsAnAutoKillTweenAlive) {
    int passes = 0;
    Tween tween;
    tween = MoveX(10).OnComplete([&] {
        // Passes one and two end in a restart, the third doesn't. Auto-kill must therefore look at
        // the tween again after OnComplete has run: killing it regardless would leave `passes` at
        // 1.
        if (++passes < 3) tween.Restart();
    });
    // One pass takes four steps. The tween is still active here because it has just been
    // restarted, and eight more steps bring passes two and three.
    Steps(4);
    EXPECT_TRUE(tween.IsActive());
    Steps(8);
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillAllFromACallbackStopsEveryTweenOnce) {
    Node* other = Node::Create("Other");
    int kills = 0;
    Tweens::LocalMove(other, {10, 0, 0}, 1).OnKill([&] { ++kills; });
    // The tween that kills all sits between an older and a newer one, so both sides of the running
    // update are covered. Each OnKill must fire once, including that of the caller, giving 3.
    MoveX(10).OnUpdate([] { Tweens::KillAll(); }).OnKill([&] { ++kills; });
    Tweens::Scale(other, 3, 1).OnKill([&] { ++kills; });
    Steps(3);
    EXPECT_EQ(kills, 3);
    // The scale tween comes after the one that kills and must not get an update in the same frame,
    // so the scale is exactly 1.
    EXPECT_EQ(other->LocalScale().x, 1);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndOtherTweensGoOn) {
    // The recorder is set up before the tweens run, so it is there when the messages are logged.
    Engine::LogRecorder log;
    Node* other = Node::Create("Other");
    Tween failing = MoveX(10).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween fine = Tweens::LocalMove(other, {10, 0, 0}, 1);
    Steps(4);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "OnUpdate of a tween on node \"Ball\" failed: boom"));
    // The failing tween finishes too: an exception from OnUpdate is logged and costs neither the
    // tween nor its neighbour a step.
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(other->LocalPosition().x, 10);
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndEndsOnlyItsTween) {
    Engine::LogRecorder log;
    // An exception from the setter is treated more strictly than one from a callback: this tween
    // can't apply its value, so it is ended after the first failure.
    Tween broken = Tweens::To<float>(
        [] { return 0.0f; }, [](float) { throw std::runtime_error("no such value"); }, 1, 1);
    Tween fine = MoveX(10);
    Steps(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no such value"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(fine.IsActive());
}

TEST_F(TweenTest, BadSettingsAreRefused) {
    auto* widgetless = static_cast<Engine::AlphaTarget*>(nullptr);
    EXPECT_THROW(Tweens::LocalMove(nullptr, {}, 1), std::invalid_argument);
    EXPECT_THROW(Tweens::Fade(widgetless, 0, 1), std::invalid_argument);
    EXPECT_THROW(MoveX(1, -1), std::invalid_argument);
    // NaN needs a check of its own, because a comparison such as duration < 0 is false for it.
    EXPECT_THROW(MoveX(1, NAN), std::invalid_argument);
    EXPECT_THROW(MoveX(1).SetDelay(-0.5f), std::invalid_argument);
    EXPECT_THROW(MoveX(1).SetLoops(0), std::invalid_argument);
    // -1 means endless and is allowed. Zero passes and anything below -1 are refused.
    EXPECT_THROW(MoveX(1).SetLoops(-2), std::invalid_argument);
}

TEST_F(TweenTest, AnEmptyOrDeadHandleDoesNothing) {
    Tween empty;
    // Setters on an empty handle still return something to chain on, so callers need no test
    // before them.
    empty.SetEase(Ease::InBack).SetLoops(3).Kill();
    EXPECT_FALSE(empty.IsActive());

    Tween tween = MoveX(10);
    tween.Kill();
    // A killed tween can't be brought back through its old handle: after two steps the node has
    // not moved.
    tween.Restart();
    Steps(2);
    EXPECT_EQ(X(), 0);
}

// Screens keep handles in statics that outlive a world.
TEST(TweenLifetime, AHandleOutlivesItsWorldAndTheWorldsEndFiresNoCallbacks) {
    Tween tween;
    int kills = 0;
    {
        Engine::World world;
        tween = Tweens::Scale(Node::Create("Ball"), 2, 1).OnKill([&] { ++kills; });
        // One step puts the tween in the middle of its run, so the world ends with work still
        // pending.
        world.Step(0.25f);
    }
    EXPECT_FALSE(tween.IsActive());
    // The kill count stays at 0 through both events: the end of the world with the tween
    // unfinished, and this late Kill on a handle whose tween is gone.
    tween.Kill();
    EXPECT_EQ(kills, 0);

    // Nodes and tweens are created without naming a world, so a second one must start with no
    // trace of the first. Halfway from 1 to 2 gives a scale of 1.5.
    Engine::World next;
    Node* ball = Node::Create("Ball");
    Tweens::Scale(ball, 2, 1).SetEase(Ease::Linear);
    next.Step(0.5f);
    EXPECT_FLOAT_EQ(ball->LocalScale().x, 1.5f);
}

}  // namespace
