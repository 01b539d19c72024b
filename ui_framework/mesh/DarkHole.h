#pragma once
// The screen darkened at `Alpha` in its colour (black by default) but for a rectangular hole:
// the spotlight a tutorial or a test scene moves around. Like QuadMask, but on a twelve-corner
// mesh whose colours carry the darkness, unscaled by its parents, and told its screen (`cam`)
// rather than finding it. The last one made is `Instance()`.
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui_framework/mesh/ScreenCorners.h"

namespace UI {

class DarkHole final : public Engine::Graphic {
public:
    float Alpha = 0.5f;
    Engine::Ref<Engine::Canvas> cam;

    DarkHole();
    static void Register();
    // The last dark hole made, while it lives.
    static DarkHole* Instance() { return ins.Get(); }

    // `screenRect` in screen pixels from the bottom-left corner, y up.
    void Set(const Engine::Rect& screenRect);
    void SetByWorld(const Engine::Node& target, Engine::Vector2 wh);

    const Engine::Rect& Hole() const { return rect; }
    // 0..3 the screen's right-top, left-top, right-bottom and left-bottom corners; 4..7 and 8..11
    // the hole's right-top, left-top, left-bottom and right-bottom corners.
    const std::array<Engine::Vector2, 12>& Verts() const { return verts; }

    void PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext& context) override;

protected:
    void OnCreated() override;
    // Frames the screen; `Set` frames it again first, in case the screen changed.
    void Start() override;

private:
    static Engine::Ref<DarkHole> ins;
    Engine::Rect rect;
    std::array<Engine::Vector2, 12> verts{};
    ScreenSpan span;
    bool framed = false;
};

}  // namespace UI
