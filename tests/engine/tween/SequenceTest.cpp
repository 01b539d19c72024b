// Sequences: where appended, joined and inserted parts land on the timeline, the order of their
// callbacks, loops of whole timelines, nesting, control and lifetime.
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Node;
using Engine::Sequence;
using Engine::Tween;
namespace Tweens = Engine::Tweens;
using EngineTest::TweenTest;

class SequenceTest : public TweenTest {
public:
    // A second target, so that a sequence can animate, or lose, a node other than the one MoveX
    // moves.
    Node* other = Node::Create("Other");

    // "name@frame", frames being quarter seconds.
    Engine::TweenCallback At(std::string name) {
        // The name is captured by value because the callback runs long after At has returned.
        return [this, name] {
            journal.push_back(name + "@" + std::to_string(world.Time().FrameCount()));
        };
    }
    // Tween is a handle: the copy taken here refers to the same tween as the caller's, so the
    // callbacks set on it stay when the result is appended.
    Tween Timed(Tween tween, const std::string& name) {
        return tween.SetEase(Ease::Linear)
            .OnStart(At(name + ".start"))
            .OnComplete(At(name + ".complete"));
    }
};

// The parts land like this: move 0 to 1 s, scale joined at 0 to 0.5, interval to 1.5, callback at
// 1.5, lift 1.5 to 2, and late joined at 1.5 but delayed to 1.75. The total is 2 s, or 8 frames.
TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandWhereTheyShould) {
    Sequence sequence = Sequence::Create();
    sequence.Append(Timed(MoveX(10), "move"))
        .Join(Timed(Tweens::Scale(node, 2, 0.5f), "scale"))
        .AppendInterval(0.5f)
        .AppendCallback(At("afterInterval"))
        .InsertCallback(0.25f, At("inserted"))
        .Append(Timed(Tweens::LocalMove(other, {0, 5, 0}, 0.5f), "lift"))
        .Join(Timed(Tweens::Scale(other, 3, 0.25f).SetDelay(0.25f), "late"))
        .OnComplete(At("sequence.complete"))
        .OnKill(At("sequence.kill"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);

    Steps(4);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 2);
    Steps(4);
    // Within one frame, calls follow timeline time: "inserted" at 0.25 s comes after the starts at
    // 0. At equal times they follow the order of adding, so "afterInterval" precedes "lift.start"
    // at 1.5 s.
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  "move.start@1", "scale.start@1", "inserted@1", "scale.complete@2",
                  "move.complete@4", "afterInterval@6", "lift.start@6", "late.start@7",
                  "lift.complete@8", "late.complete@8", "sequence.complete@8", "sequence.kill@8"}));
    EXPECT_FLOAT_EQ(other->LocalPosition().y, 5);
    EXPECT_FLOAT_EQ(other->LocalScale().x, 3);
}

TEST_F(SequenceTest, ACallbackAtTheStartFiresInTheFirstFrameAndAtTheEndInTheLast) {
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback(At("first")).Append(MoveX(10, 0.5f)).AppendCallback(At("last"));
    // The third step lies past the end at 0.5 s and must not repeat either callback.
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1", "last@2"}));
}

// One pass lasts 1 s: scale to 1.2, then to 0.8 with the move joined to that second half.
TEST_F(SequenceTest, EachRestartedPassBeginsFromTheFirstPassesStartValues) {
    int passes = 0;
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback([&] { ++passes; })
        .Append(Tweens::Scale(node, 1.2f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(node, 0.8f, 0.5f).SetEase(Ease::Linear))
        .Join(MoveX(10, 0.5f))
        .SetLoops(3);
    // 1.25 s is 0.25 s into the second pass. Halfway from the first start value 1 to 1.2 is 1.1;
    // starting again from the 0.8 left by the first pass would give 1.0. The joined move is back
    // at 0 too.
    Steps(5);
    EXPECT_EQ(passes, 2);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.1f);
    EXPECT_EQ(X(), 0);
    Steps(7);
    EXPECT_EQ(passes, 3);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(sequence.IsActive());
}

// Passes last 1 s. At 1.25 s the timeline is running back at 0.75, so x is 7.5; at 1.75 s it is at
// 0.25. The middle is crossed at 0.5, 1.5 and 2.5 s, but the backward crossing in frame 6 fires
// nothing.
TEST_F(SequenceTest, AYoyoPlaysTheTimelineBackAndFiresItsCallsOnlyGoingForwards) {
    Sequence sequence = Sequence::Create();
    sequence.Append(MoveX(10))
        .InsertCallback(0.5f, At("middle"))
        .Insert(0, Tweens::Scale(node, 2, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Yoyo);
    Steps(5);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.5f);
    Steps(5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"middle@2", "middle@10"}));
}

// Two moves overlap on x (the later one wins while both run) and a scale ends early.
TEST_F(SequenceTest, PlayingBackOrSeekingShowsWhatPlayingForwardShowedAtThatTime) {
    Sequence sequence = Sequence::Create();
    sequence.Append(MoveX(10))
        .Insert(0.5f, MoveX(20))
        .Insert(0, Tweens::Scale(node, 2, 0.25f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Yoyo)
        .SetAutoKill(false);
    // At 0.75 s the first move alone would show 7.5. The second began at 0.5 s from the 5 reached
    // by then and is a quarter of its way to 20, so x is 5 + 3.75 = 8.75.
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 8.75f);
    // Now at 2.25 s. The timeline is 1.5 s long, so the backward pass stands at 3 - 2.25 = 0.75 s
    // and must show the same values as before.
    Steps(6);
    EXPECT_FLOAT_EQ(X(), 8.75f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 2);

    sequence.Goto(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    // Goto counts time across loops: 2.25 s falls in the backward pass and again means 0.75 s on
    // the timeline.
    sequence.Goto(2.25f);
    EXPECT_FLOAT_EQ(X(), 8.75f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 2);
}

// The squeeze takes 2 x 0.25 s, so press lasts 0.5 s and one outer pass 1.5 s, or 6 frames. The
// second pass therefore repeats each nested call exactly 6 frames later.
TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParentAndLoopWithIt) {
    Sequence press = Sequence::Create();
    press.Append(Timed(Tweens::Scale(other, 0.85f, 0.25f).SetLoops(2, LoopType::Yoyo), "squeeze"))
        .AppendCallback(At("pressed"));
    Sequence outer = Sequence::Create();
    outer.Append(MoveX(10, 0.5f)).Append(press).Append(MoveX(0, 0.5f)).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 3);

    Steps(3);
    EXPECT_FLOAT_EQ(other->LocalScale().x, 0.85f);
    Steps(9);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"squeeze.start@2", "squeeze.complete@4", "pressed@4",
                                        "squeeze.start@8", "squeeze.complete@10", "pressed@10"}));
    EXPECT_EQ(other->LocalScale().x, 1);
    EXPECT_EQ(X(), 0);
}

// The 0.25 s delay and the 0.25 s interval use up two frames, so after three the 0.5 s move is
// half done. The move itself is never set to unscaled time; it follows the sequence.
TEST_F(SequenceTest, AnUnscaledSequenceDrivesItsTweensWhileTheGameStandsStill) {
    world.Time().SetTimeScale(0);
    Sequence fade = Sequence::Create();
    fade.AppendInterval(0.25f)
        .Append(MoveX(10, 0.5f))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetDelay(0.25f);
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 5);
}

// One way to end a sequence, with the calls it should journal and the x it should leave behind.
struct StopCase {
    const char* name;
    std::function<void(SequenceTest&, Sequence&)> act;  // at 0.5 s
    std::vector<std::string> journal;
    float x;
};

class SequenceStops : public SequenceTest, public testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStops, FireTheRightCallbacks) {
    Sequence sequence = Sequence::Create();
    sequence.Append(MoveX(10).OnComplete(At("move.complete")).OnKill(At("move.kill")))
        .AppendCallback(At("called"))
        .Append(Tweens::Scale(other, 2, 1).OnKill(At("scale.kill")))
        .OnComplete(At("sequence.complete"))
        .OnKill(At("sequence.kill"));
    // Stops at 0.5 s: x is 5 and the scale, due at 1 s, has not begun. Its kill callback is still
    // expected in each case.
    Steps(2);
    GetParam().act(*this, sequence);
    // The extra step shows that nothing moves after the stop. It is also needed for the destroyed
    // target, whose kill callbacks come in frame 3, while a direct Kill calls them at once in
    // frame 2.
    Steps(1);
    EXPECT_EQ(journal, GetParam().journal);
    EXPECT_FLOAT_EQ(X(), GetParam().x);
    EXPECT_FALSE(sequence.IsActive());
}

// In each case the parts' kill callbacks come before the sequence's own. Completing runs the calls
// still ahead on the timeline first, and the kill callbacks follow after "sequence.complete".
const StopCase STOPS[] = {
    {"KillLeavesEverythingWhereItIs",
     [](SequenceTest&, Sequence& s) { s.Kill(); },
     {"move.kill@2", "scale.kill@2", "sequence.kill@2"},
     5},
    {"KillCompletingRunsTheRestInOrder",
     [](SequenceTest&, Sequence& s) { s.Kill(true); },
     {"move.complete@2", "called@2", "sequence.complete@2", "move.kill@2", "scale.kill@2",
      "sequence.kill@2"},
     10},
    {"AnyAnimatedObjectDestroyedKillsTheSequence",
     [](SequenceTest& t, Sequence&) { Engine::Destroy(t.other); },
     {"move.kill@3", "scale.kill@3", "sequence.kill@3"},
     5},
    {"KillTweensOfANestedTarget",
     [](SequenceTest& t, Sequence&) { EXPECT_EQ(Tweens::KillTweensOf(t.other), 1); },
     {"move.kill@2", "scale.kill@2", "sequence.kill@2"},
     5},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SequenceStops, testing::ValuesIn(STOPS),
                         [](const auto& test) { return test.param.name; });

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRestOfTheTimeline) {
    Sequence sequence = Sequence::Create();
    // All three parts sit at time 0, so the kill has to take effect in the middle of a frame: the
    // second callback is skipped and the move never starts.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(At("never")).Append(MoveX(10));
    Steps(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ACallbackMayRestartItsSequence) {
    int restarts = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(MoveX(10, 0.5f)).AppendCallback([&] {
        // Restarts on the first call only; without the counter the sequence would start over each
        // time it reached its end. The restart in frame 2 puts x at 5 in frame 3, and the second
        // call ends it in frame 4.
        if (restarts++ == 0) sequence.Restart();
    });
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 5);
    Steps(1);
    EXPECT_EQ(restarts, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, GotoShowsAMomentSilently) {
    Sequence sequence = Sequence::Create();
    sequence.Append(MoveX(10))
        .AppendCallback(At("called"))
        .Append(Tweens::Scale(node, 3, 1).SetEase(Ease::Linear));
    // Jumps over the callback at 1 s without firing it, and shows the scale halfway from 1 to 3.
    sequence.Goto(1.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 2);
    // Going back undoes the scale, which has not begun at 0.5 s. Playing on from there reaches the
    // callback two frames later, so the earlier jump did not use it up.
    sequence.Goto(0.5f, true);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(node->LocalScale().x, 1);
    Steps(2);
    EXPECT_EQ(journal, std::vector<std::string>{"called@2"});
}

// The exception stays inside the callback: it becomes an error in the log, and the move after it
// still runs to its end.
TEST_F(SequenceTest, AFailingCallbackIsLoggedAndTheTimelineGoesOn) {
    Engine::LogRecorder log;
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback([] { throw std::runtime_error("bad call"); }).Append(MoveX(10, 0.5f));
    Steps(2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Sequence callback of a tween on node \"Ball\" failed: bad call"));
    EXPECT_EQ(X(), 10);
}

TEST_F(SequenceTest, ATweenInsideASequenceRefusesControlButKeepsItsCallbacks) {
    Engine::LogRecorder log;
    Tween inner = MoveX(10);
    Sequence sequence = Sequence::Create();
    sequence.Append(inner);
    // Adding a callback is still allowed after the tween has joined a sequence; Kill on it is only
    // warned about, and the move completes in frame 4.
    inner.OnComplete(At("inner.complete"));
    inner.Kill();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Kill ignored"));
    Steps(4);
    EXPECT_EQ(journal, std::vector<std::string>{"inner.complete@4"});
}

// Wrong state or structure gives logic_error, while a bad argument such as a negative interval
// gives invalid_argument.
TEST_F(SequenceTest, ItsShapeIsFixedOnceItPlaysAndBadPartsAreRefused) {
    Sequence sequence = Sequence::Create();
    Tween inner = MoveX(10);
    sequence.Append(inner);
    Sequence second = Sequence::Create();
    // A tween can belong to one sequence at a time.
    EXPECT_THROW(second.Append(inner), std::logic_error);
    EXPECT_THROW(inner.SetDelay(1), std::logic_error);
    EXPECT_THROW(inner.SetLoops(2), std::logic_error);
    // An endless part has no end, so the length of the timeline could not be worked out.
    EXPECT_THROW(sequence.Append(MoveX(5).SetLoops(-1)), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    EXPECT_THROW(second.Append(Tween()), std::logic_error);
    EXPECT_THROW(sequence.AppendInterval(-1), std::invalid_argument);
    EXPECT_THROW(sequence.SetLoops(2, LoopType::Incremental), std::invalid_argument);
    EXPECT_THROW(Tween(sequence).SetRelative(), std::logic_error);
    EXPECT_THROW(Tween(sequence).SetEase(Ease::Linear), std::logic_error);
    Sequence outer = Sequence::Create();
    outer.Append(second);
    // second is already inside outer, so this would close a ring, as appending a sequence to
    // itself would.
    EXPECT_THROW(second.Append(outer), std::logic_error);

    Tween started = Tweens::Scale(node, 2, 1);
    // One frame is enough to lock the sequence's shape, and to make the separately started tween
    // unfit to be appended.
    Steps(1);
    EXPECT_THROW(sequence.Append(MoveX(1)), std::logic_error);
    EXPECT_THROW(Sequence::Create().Append(started), std::logic_error);
    sequence.Kill();
    EXPECT_THROW(sequence.AppendCallback([] {}), std::logic_error);
}

}  // namespace
