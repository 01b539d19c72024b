// Reaching bound components by their place in the list.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_framework/effects/ComponentAutoBindTool.h"

namespace {

TEST(ComponentAutoBindTool, EntriesByIndexAndTypeWithBadOnesLogged) {
    Engine::World world;
    Engine::LogRecorder log;
    Engine::Node* node = Engine::Node::Create("Panel");
    auto* tool = node->AddComponent<UI::ComponentAutoBindTool>();
    auto* button = node->AddComponent<Engine::Button>();
    auto* label = Engine::Node::Create("Label", node)->AddComponent<Engine::Text>();
    // The list order sets the indexes: the button is 0 and the label is 1.
    tool->m_BindComs = {button, label};

    EXPECT_EQ(tool->GetBindComponent<Engine::Button>(0), button);
    EXPECT_EQ(tool->GetBindComponent<Engine::Selectable>(0), button)
        << "a base type is the entry's type too";
    EXPECT_EQ(tool->GetBindComponent<Engine::Text>(1), label);
    EXPECT_TRUE(log.Lines().empty());

    // With two entries, 2 is the first index past the end and -1 lies before the start.
    for (int outside : {2, -1}) {
        // Cleared each time round, or the message from the first index would satisfy the check for
        // the second.
        log.Clear();
        EXPECT_EQ(tool->GetBindComponent<Engine::Text>(outside), nullptr) << outside;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "索引无效")) << outside;
    }
    log.Clear();
    // Index 0 exists but holds a button, so the result is null again, with a message about the
    // type rather than the index.
    EXPECT_EQ(tool->GetBindComponent<Engine::Text>(0), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "类型无效"));
}

}  // namespace
