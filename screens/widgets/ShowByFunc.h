#pragma once
// Shows or hides objects, when created, by asking a behaviour a yes-or-no question by name: the
// operation is one of the behaviour's named handlers in the type registry. The objects are shown
// exactly when the answer equals `Show`; with no `Targets` the behaviour's own object is.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UI {

class ShowByFunc final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Behaviour> InvokeTarget;
    std::string FuncName;
    bool Show = true;
    std::vector<Engine::Ref<Engine::Node>> Targets;

    static void Register();

protected:
    void OnCreated() override;
};

}  // namespace UI
