#pragma once
// A frame over the whole screen with a rectangular hole: it darkens (in its colour) everything
// but one spot, the way a tutorial points at a button. Put it on a node with a rect transform
// directly under a canvas; it covers the screen whatever its rect, and pointers pass through it.
// `Set` cuts the hole at a rectangle of screen pixels, `SetByWorld` around a node.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui_framework/mesh/ScreenCorners.h"

namespace UI {

class QuadMask final : public Engine::Graphic {
public:
    // The screen the frame covers; by default the canvas that holds the mask.
    Engine::Ref<Engine::Canvas> Camera;
    // Centre the mask on its parent, in front of what it covers.
    bool UseCameraZ = true;

    QuadMask();
    static void Register();

    // `screenRect` in screen pixels from the bottom-left corner, y up.
    void Set(const Engine::Rect& screenRect);
    // The hole of `wh` screen pixels centred on the target's origin.
    void SetByWorld(const Engine::Node& target, Engine::Vector2 wh);

    // The hole in the mask's own units.
    const Engine::Rect& Hole() const { return rect; }
    // The outer corners (0..3) and the hole's (4..7), each left-bottom, left-top, right-top,
    // right-bottom.
    const std::array<Engine::Vector2, 8>& Verts() const { return verts; }
    Engine::Vector2 CornerScreen() const { return span.cornerScreen; }
    float ScreenRate() const { return span.screenRate; }

    void PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext& context) override;

protected:
    void Start() override;

private:
    Engine::Rect rect;
    std::array<Engine::Vector2, 8> verts{};
    ScreenSpan span;
    bool started = false;
};

}  // namespace UI
