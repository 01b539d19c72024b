#pragma once
// A pool for test scenes, driven from debug buttons: spawn the test template, give the instance
// back to be parked, or give it back destroyed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui_framework/stack/UIPool.h"
#include "ui_framework/testbeds/DebugButtons.h"

namespace KUI {

class UIPoolTest final : public Engine::Behaviour {
public:
    // The pool on the same object unless set otherwise.
    Engine::Ref<UIPool> pool;
    // The test template's resource path.
    std::string prefab;
    Engine::Ref<Engine::Node> ins;

    DebugButtons Buttons();

protected:
    void OnCreated() override;

private:
    static void LayoutButton(DebugButtons& buttons, std::string_view text,
                             std::function<void()> action);
};

}  // namespace KUI
