#include "ui_framework/testbeds/UIPoolTest.h"

#include "ui_framework/stack/UIMod.h"

namespace KUI {

void UIPoolTest::OnCreated() {
    if (!pool) pool = GetNode()->GetComponent<UIPool>();
}

void UIPoolTest::LayoutButton(DebugButtons& buttons, std::string_view text,
                              std::function<void()> action) {
    buttons.push_back({std::string(text), std::move(action)});
}

DebugButtons UIPoolTest::Buttons() {
    DebugButtons buttons;
    LayoutButton(buttons, "ins", [this] {
        if (pool) ins = pool->Spawn(UIMod::GetPrefab(prefab));
    });
    LayoutButton(buttons, "despawn", [this] {
        if (pool) pool->Despawn(ins.Get(), false);
    });
    LayoutButton(buttons, "destroy", [this] {
        if (pool) pool->Despawn(ins.Get(), true);
    });
    return buttons;
}

}  // namespace KUI
