#pragma once
// Plays `clip` on the effect channel each time this object is shown (a reward appearing, a panel
// popping up), not only the first time.
#include <string>

#include "engine/core/Behaviour.h"

namespace UI {

class PlaySfxOnEnable final : public Engine::Behaviour {
public:
    std::string clip;

protected:
    void OnEnabled() override;
};

}  // namespace UI
