#pragma once
// Keeps an effect drawn above the screen that holds it. In our engine a graphic draws in its
// canvas's layer in hierarchy order, so what needs an order of its own is a nested canvas: the
// "renderers" here are the canvases below the effect's object (its own canvas kept apart). Each
// takes the sorting layer of the nearest canvas above the object and that canvas's order plus
// `addSortingOrder` plus the order it was made with.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace UI {

class UIEffectOrder final : public Engine::Behaviour {
public:
    int addSortingOrder = 1;
    // Place once and stop; otherwise follow the canvas above every frame.
    bool once = true;

    static void Register();

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Canvas> canvas;
    std::vector<Engine::Ref<Engine::Canvas>> renderers;
    std::vector<int> originSortOrder;
    Engine::Ref<Engine::Canvas> selfCanvas;
    int selfCanvasOriginOrder = 0;
};

}  // namespace UI
