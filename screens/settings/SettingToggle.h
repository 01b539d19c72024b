#pragma once
// Shows one of two pictures for the toggle on the same node: `onNode` while it is on, `offNode`
// while it is off, following every change.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace UI {

class SettingToggle final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Node> onNode;
    Engine::Ref<Engine::Node> offNode;

    static void Register();

protected:
    void OnCreated() override;

private:
    void Show(bool on);

    Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace UI
