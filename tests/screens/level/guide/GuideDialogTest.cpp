// The prop tutorial dialog: its demonstration per prop, the way out, and what it leaves running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/application/Application.h"
#include "screens/level/guide/GuideDialog.h"
#include "tests/screens/level/guide/GuideFixture.h"

namespace {

using Game::GuideType;
using UI::GuideDialog;
namespace LString = KPlugin::Localization::LString;
using KPlugin::Localization::LocalizedUtil;

// Opens the prop tutorial for each prop and reads its model board at chosen moments. Slots turns
// the ball positions into a list of slot numbers, which is compared with START before the
// demonstration and with a fixed arrangement after the finger's press. The later tests cover the
// way out, an unknown prop, and what is left running when the dialog is parked or destroyed.
// Back(false) parks the dialog, so the same instance can be shown again and must then begin
// afresh.
class GuideDialogTest : public TestSupport::GuideFixture {
protected:
    // Show is expected to succeed even for an unknown type. The result is null if the dialog is
    // not the top screen, so callers check it.
    GuideDialog* Open(GuideType type) {
        EXPECT_TRUE(GuideDialog::Show(type));
        return Top<GuideDialog>();
    }

    // Returns the dialog's own sequence, not a copy, so a caller that needs it after the dialog is
    // gone must copy it first.
    static Engine::Sequence& DemonstrationOf(GuideDialog& dialog, GuideType type) {
        switch (type) {
            case GuideType::Revoke:
                return dialog.revokeGuide;
            case GuideType::Transform:
                return dialog.transformGuide;
            case GuideType::Magic:
                return dialog.magicGuide;
        }
        // Reached only by a value outside the three props, for which there is no sequence to
        // return.
        throw std::logic_error("no such type");
    }

    // Which slot each ball of the model board sits in, -1 for none (in flight, or at a waypoint).
    static std::vector<int> Slots(const GuideDialog& dialog) {
        std::vector<int> slots;
        for (const auto& ball : dialog.balls) {
            int found = -1;
            for (int slot = 0; slot < static_cast<int>(dialog.ballPosList.size()); ++slot) {
                // Compares local positions in x and y only; a ball within 0.1 units of a slot
                // counts as sitting in it.
                const Engine::Vector3 d =
                    dialog.ballPosList[slot]->LocalPosition() - ball->LocalPosition();
                if (d.x * d.x + d.y * d.y < 0.01f) found = slot;
            }
            slots.push_back(found);
        }
        return slots;
    }

    // Win effects shown on the model board.
    static int Celebrations(const GuideDialog& dialog) {
        int shown = 0;
        // The effects are looked for beside the slots, under the same parent. Inactive ones are
        // not counted.
        for (const Engine::Node* child : dialog.ballPosList[0]->Parent()->Children())
            if (child->ActiveInHierarchy() && child->Name().starts_with("Effect_GameWin")) ++shown;
        return shown;
    }
};

// The entry at index i is the slot of ball i: ball 4 starts in slot 5. Slots 4, 8, 12 and 13 hold
// no ball at the start.
const std::vector<int> START = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 14, 15};

TEST_F(GuideDialogTest, EachPropHasItsTitleAndDemonstration) {
    struct Case {
        GuideType type;
        std::string_view title;
        // Where the balls are once the demonstrating finger has pressed the prop.
        std::vector<int> afterPress;
        // The filled bottle's celebration plays on the model board.
        bool celebrates;
        // Seconds of one pass, with its closing pause.
        double pass;
    };
    // Revoke differs from START in one entry: ball 4 is in slot 13 and not in slot 5. The other
    // two props deal the balls out anew over the same twelve slots; with Transform, balls 5 and 11
    // end up where they were.
    const std::vector<Case> cases = {
        {GuideType::Revoke,
         LString::GuideDialog_Title_1,
         {0, 1, 2, 3, 13, 6, 7, 9, 10, 11, 14, 15},
         false,
         4.85},
        {GuideType::Transform,
         LString::GuideDialog_Title_2,
         {1, 2, 0, 9, 3, 6, 5, 7, 11, 14, 10, 15},
         false,
         3.1},
        {GuideType::Magic,
         LString::GuideDialog_Title_3,
         {0, 10, 5, 6, 7, 9, 1, 15, 2, 14, 11, 3},
         true,
         3.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GuideDialog* dialog = Open(c.type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->TitleText->GetText(), LocalizedUtil::T(c.title));
        EXPECT_EQ(Slots(*dialog), START);
        // 2.2 s after opening, the press is over and the balls lie still in their new slots.
        Advance(0.5 + 1.7);
        EXPECT_TRUE(DemonstrationOf(*dialog, c.type).IsPlaying());
        EXPECT_EQ(Slots(*dialog), c.afterPress);
        EXPECT_EQ(Celebrations(*dialog), c.celebrates ? 1 : 0);
        // One whole pass later the demonstration is at the same point again. If it went on from
        // the changed board, Transform would take ball 0 from slot 0 to 1 and then on to 2.
        Advance(c.pass);
        EXPECT_EQ(Slots(*dialog), c.afterPress) << "the next pass starts from the same board";
        Menu().Back(false);
    }
}

TEST_F(GuideDialogTest, TheWayOutOpensOnceTheSkipTextHasFadedIn) {
    // The device back key is Android's.
    struct OnAndroid {
        // Set in a constructor and undone in the destructor, so the platform is restored even when
        // an ASSERT leaves the test early.
        OnAndroid() { Engine::Application::SetPlatform(Engine::RuntimePlatform::Android); }
        ~OnAndroid() { Engine::Application::Reset(); }
    } android;
    // Noted before the dialog opens, to compare with the top screen after it has closed.
    Engine::Node* home = TopScreen();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the back key" : "a tap");
        GuideDialog* dialog = Open(GuideType::Transform);
        ASSERT_NE(dialog, nullptr);
        Engine::Node* back = dialog->back->GetNode();
        EXPECT_EQ(dialog->skipText->GetText(), LocalizedUtil::T(LString::GuideDialog_SkipText));
        // Just before the end of the fade: at 2.4 s the way out is still shut, and 0.2 s later it
        // is open.
        Advance(2.4);
        EXPECT_FALSE(back->ActiveInHierarchy());
        EXPECT_LT(dialog->skipText->GetAlpha(), 1);
        if (byKey) {
            // Pressed too early on purpose; the dialog must stay and the later press must still
            // work.
            PressBack();
            EXPECT_EQ(Top<GuideDialog>(), dialog) << "the key waits for the way out too";
        }
        Advance(0.2);
        EXPECT_TRUE(back->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(dialog->skipText->GetAlpha(), 1);

        if (byKey)
            PressBack();
        else
            TapOnTop("Back");
        EXPECT_EQ(GuideDialog::Ins(), nullptr);
        EXPECT_EQ(TopScreen(), home) << "the dialog goes with its backdrop";
    }
}

TEST_F(GuideDialogTest, AnUnknownPropIsReportedAndDemonstratesNothing) {
    // 7 is none of the three props, and the cast is the only way to pass it in.
    GuideDialog* dialog = Open(static_cast<GuideType>(7));
    ASSERT_NE(dialog, nullptr);
    // Longer than the way out needs to open, so its check below is not too early.
    Advance(3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Error on GuideType:the GuideType:7 can not be found."));
    for (GuideType type : {GuideType::Revoke, GuideType::Transform, GuideType::Magic})
        EXPECT_FALSE(DemonstrationOf(*dialog, type).IsActive());
    EXPECT_EQ(Slots(*dialog), START);
    EXPECT_TRUE(dialog->back->GetNode()->ActiveInHierarchy()) << "the player can still leave";
}

TEST_F(GuideDialogTest, NothingOfTheDemonstrationRunsOnOnceTheDialogHasGone) {
    struct Case {
        const char* name;
        double openFor;
        bool destroy;
    };
    const std::vector<Case> cases = {
        {"parked mid-demonstration", 2.2, false},
        {"parked before the demonstration began", 0.2, false},
        {"destroyed mid-demonstration", 2.2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuideDialog* dialog = Open(GuideType::Magic);
        ASSERT_NE(dialog, nullptr);
        // These references turn null when their node is destroyed, so the loop below can tell
        // which nodes still exist.
        std::vector<Engine::Ref<Engine::Node>> moved = dialog->balls;
        moved.insert(moved.end(), {dialog->fingerRedDot, dialog->magicBtn});
        // A plain pointer, which does not notice destruction, so it is used only in the parked
        // cases.
        Engine::Text* skip = dialog->skipText.Get();
        Advance(c.openFor);
        // Copied before closing, because a destroyed dialog can no longer be asked for its
        // sequence.
        const Engine::Sequence running = dialog->magicGuide;
        const Engine::Ref<GuideDialog> kept = dialog;

        Menu().Back(c.destroy);
        // Time enough for a start that was still pending at closing to happen and be noticed.
        Advance(4);

        EXPECT_FALSE(running.IsActive());
        // Matters most for the dialog closed after 0.2 s: the copy was taken before the
        // demonstration began, so only the dialog's own sequence can show a late start.
        if (kept) {
            EXPECT_FALSE(kept->magicGuide.IsActive())
                << "no demonstration started on the parked dialog";
        }
        EXPECT_EQ(kept.Get() == nullptr, c.destroy);
        for (const auto& node : moved) {
            if (node) {
                // The return value is the number of tweens ended, so 0 means that nothing was
                // still moving the node.
                EXPECT_EQ(Engine::Tweens::KillTweensOf(node.Get()), 0) << node->Name();
            }
        }
        if (!c.destroy) {
            EXPECT_EQ(Engine::Tweens::KillTweensOf(skip), 0);
        }
    }
}

TEST_F(GuideDialogTest, AParkedDialogShownAgainStartsFromTheTemplatesBoard) {
    GuideDialog* first = Open(GuideType::Revoke);
    ASSERT_NE(first, nullptr);
    Advance(2.2);
    // Makes sure the first showing really changed the board; otherwise the check for START below
    // would prove nothing.
    ASSERT_NE(Slots(*first), START);
    Menu().Back(false);

    GuideDialog* again = Open(GuideType::Magic);
    ASSERT_EQ(again, first) << "the stack hands out the parked instance";
    EXPECT_EQ(Slots(*again), START);
    // Finger, way out and skip text must also be back in their opening state, not as the first
    // showing left them.
    EXPECT_FALSE(again->fingerRedDot->ActiveInHierarchy());
    EXPECT_FALSE(again->back->GetNode()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(again->skipText->GetAlpha(), 0);
    EXPECT_EQ(again->TitleText->GetText(), LocalizedUtil::T(LString::GuideDialog_Title_3));
    Advance(2.2);
    // The same arrangement as for Magic on a new dialog, so nothing of the earlier Revoke run
    // mixes in.
    EXPECT_EQ(Slots(*again), (std::vector<int>{0, 10, 5, 6, 7, 9, 1, 15, 2, 14, 11, 3}));
}

}  // namespace
