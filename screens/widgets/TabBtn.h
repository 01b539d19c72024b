#pragma once
// A tab: a toggle that, when switched on, shows its content group and its "active" look, and
// turns its sibling tabs (shown ones) to their inactive look with their contents hidden. Each
// change is told through onActiveChange with the tab's customArg.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

namespace UI {

using TabBtnEvent = Engine::UiEvent<bool, std::string>;

class TabBtn final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Node> activeNode;
    Engine::Ref<Engine::Node> disactiveNode;
    std::vector<Engine::Ref<Engine::Node>> contents;
    TabBtnEvent onActiveChange;
    std::string customArg;
    bool isActived = false;

    // Switches the toggle on, which activates the tab; false does nothing.
    void SetActive(bool active);
    // The toggle's change notice.
    void OnToggleOn(bool on);
    void HandleData(bool active);

    static void Register();

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace UI
