// The prop tutorial dialog: its demonstration per prop, the way out, and what it leaves running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "screens/level/guide/GuideDialog.h"
#include "tests/screens/level/guide/GuideFixture.h"

namespace {

using Game::GuideType;
using UI::GuideDialog;
namespace LString = KPlugin::Localization::LString;
using KPlugin::Localization::LocalizedUtil;

class GuideDialogTest : public TestSupport::GuideFixture {
protected:
    GuideDialog* Open(GuideType type) {
        EXPECT_TRUE(GuideDialog::Show(type));
        return Top<GuideDialog>();
    }

    static Engine::Sequence& DemonstrationOf(GuideDialog& dialog, GuideType type) {
        switch (type) {
            case GuideType::Revoke: return dialog.revokeGuide;
            case GuideType::Transform: return dialog.transformGuide;
            case GuideType::Magic: return dialog.magicGuide;
        }
        throw std::logic_error("no such type");
    }

    // Which slot each ball of the model board sits in, -1 for none (in flight, or at a waypoint).
    static std::vector<int> Slots(const GuideDialog& dialog) {
        std::vector<int> slots;
        for (const auto& ball : dialog.balls) {
            int found = -1;
            for (int slot = 0; slot < static_cast<int>(dialog.ballPosList.size()); ++slot) {
                const Engine::Vector3 d = dialog.ballPosList[slot]->LocalPosition() - ball->LocalPosition();
                if (d.x * d.x + d.y * d.y < 0.01f) found = slot;
            }
            slots.push_back(found);
        }
        return slots;
    }
};

const std::vector<int> START = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 14, 15};

TEST_F(GuideDialogTest, EachPropHasItsTitleAndDemonstration) {
    struct Case {
        GuideType type;
        std::string_view title;
        // Where the balls are once the demonstrating finger has pressed the prop.
        std::vector<int> afterPress;
    };
    const std::vector<Case> cases = {
        {GuideType::Revoke, LString::GuideDialog_Title_1, {0, 1, 2, 3, 13, 6, 7, 9, 10, 11, 14, 15}},
        {GuideType::Transform, LString::GuideDialog_Title_2, {1, 2, 0, 9, 3, 6, 5, 7, 11, 14, 10, 15}},
        {GuideType::Magic, LString::GuideDialog_Title_3, {0, 10, 5, 6, 7, 9, 1, 15, 2, 14, 11, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GuideDialog* dialog = Open(c.type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->TitleText->GetText(), LocalizedUtil::T(c.title));
        EXPECT_EQ(Slots(*dialog), START);
        Advance(0.5 + 1.7);
        EXPECT_TRUE(DemonstrationOf(*dialog, c.type).IsPlaying());
        EXPECT_EQ(Slots(*dialog), c.afterPress);
        Menu().Back(false);
    }
}

}  // namespace
