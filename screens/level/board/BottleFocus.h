#pragma once
// Makes the bottles of the board reachable by remote-control navigation. The puzzle core's
// bottles know nothing of screens, so the board gives each one that lands under this node a
// focus item (once; pooled bottles keep theirs), preferred for the first focus, so that a level
// starts on its bottles. Only while navigation is on.
#include "engine/core/Behaviour.h"

namespace UI {

class BottleFocus final : public Engine::Behaviour {
public:
    static void Register();

protected:
    void LateUpdate() override;
};

}  // namespace UI
