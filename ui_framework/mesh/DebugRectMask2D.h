#pragma once
// Shows where a rectangle mask clips, for a developer reading a node dump: `MaskRect` follows the
// mask's area on the canvas (in canvas pixels) every frame. The mask is the one on the same node
// unless another is given.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"
#include "engine/ui/RectMask2D.h"

namespace UI {

class DebugRectMask2D final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectMask2D> Mask;

    static void Register();

    const Engine::FloatRect& MaskRect() const { return maskRect; }

protected:
    void OnCreated() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();

    Engine::FloatRect maskRect;
};

}  // namespace UI
