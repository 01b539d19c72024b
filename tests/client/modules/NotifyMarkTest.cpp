// Red-dot marks: listeners, and counting set children towards parents.
#include <gtest/gtest.h>

#include <vector>

#include "client/modules/NotifyMark.h"

namespace GameClient {
namespace {

// Records what a mark tells its listeners, so that tests can compare the whole sequence of calls
// and not just the final state. Marks pass changes to listeners and, through a count of set
// children, to their parents. The tests build small trees of marks by hand and need no game.
struct Recorder {
    explicit Recorder(NotifyMark& mark) {
        // The listener keeps a pointer to this recorder, so the recorder must not be moved, and
        // the mark must not change once it is gone.
        mark.AddOnChange([this](bool on) { seen.push_back(on); });
    }
    std::vector<bool> seen;
};

TEST(NotifyMarkTest, ListenersHearTheStateAtOnceAndThenOnlyChanges) {
    NotifyMark mark;
    mark.ChangeNotify(true);
    Recorder late(mark);
    EXPECT_EQ(late.seen, (std::vector<bool>{true})) << "called at once with the current state";
    mark.ChangeNotify(true);
    mark.ChangeNotify(false);
    mark.ChangeNotify(false);
    EXPECT_EQ(late.seen, (std::vector<bool>{true, false}));

    // The state does change, as the conversion to bool below shows; just the calls are left out.
    mark.SetIsNotify(true);
    EXPECT_EQ(late.seen.size(), 2u) << "the plain set tells nobody";
    EXPECT_TRUE(static_cast<bool>(mark));
}

TEST(NotifyMarkTest, RemovedListenerHearsNoMore) {
    NotifyMark mark;
    int calls = 0;
    const ListenerId id = mark.AddOnChange([&](bool) { ++calls; });
    // The ID returned on adding is what names the listener here.
    mark.RemoveOnChange(id);
    mark.ChangeNotify(true);
    EXPECT_EQ(calls, 1) << "only the call on adding";
}

TEST(NotifyMarkTest, ParentStaysSetWhileAnyChildIs) {
    NotifyMark parent;
    NotifyMark sign;
    NotifyMark wheel;
    sign.ChangeNotify(true);
    // A child that is already set counts as soon as it is linked, so the parent stands at 1, and
    // the repeated link does not make it 2.
    sign.SetParentNotify(parent);
    sign.SetParentNotify(parent);  // linked once
    wheel.SetParentNotify(parent);
    Recorder dot(parent);
    EXPECT_EQ(parent.SubNotifyCount, 1);

    // The count goes 1, 2, 1, 0. The dot hears true when it is added and false at 0, but nothing
    // in between.
    wheel.ChangeNotify(true);
    sign.ChangeNotify(false);
    EXPECT_TRUE(parent.IsNotify());
    wheel.ChangeNotify(false);
    EXPECT_FALSE(parent.IsNotify());
    EXPECT_EQ(dot.seen, (std::vector<bool>{true, false}));

    NotifyMark grandparent;
    // Links the parent while it is off; the wheel then sets the parent, and the parent sets the
    // grandparent.
    parent.SetParentNotify(grandparent);
    wheel.ChangeNotify(true);
    EXPECT_TRUE(grandparent.IsNotify()) << "a change climbs every level";
}

TEST(NotifyMarkTest, ResetClearsAndForgetsParentsAndListeners) {
    NotifyMark parent;
    NotifyMark child;
    child.SetParentNotify(parent);
    child.ChangeNotify(true);
    Recorder dot(child);
    // The listener still hears the false before it is dropped, and the parent's count goes back to
    // 0. Setting the child again reaches neither of them.
    child.Reset();
    EXPECT_FALSE(child.IsNotify());
    EXPECT_TRUE(child.ParentMarks.empty());
    child.ChangeNotify(true);
    EXPECT_EQ(dot.seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(parent.SubNotifyCount, 0);
}

}  // namespace
}  // namespace GameClient
