#pragma once
// Stretches a panel over the game area that ScreenFit keeps, or, on each side whose flag is
// cleared, only up to the safe area (so a bar stays clear of a notch while its backdrop still
// reaches the screen's edge). It refits when it is enabled and whenever its own size or the game
// area's changes.
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace UI {

class FullScreen final : public Engine::Behaviour {
public:
    bool ExtendToTop = true;
    bool ExtendToBottom = true;
    bool ExtendToLeft = true;
    bool ExtendToRight = true;

    void Refit();

    static void Register();

protected:
    void OnEnabled() override { Refit(); }
    void LateUpdate() override;

private:
    Engine::Vector2 lastSize{-1, -1};
    Engine::Vector2 lastArea{-1, -1};
};

}  // namespace UI
