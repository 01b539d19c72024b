/*
 * Build takes the placed graphics from WalkCanvases one by one through BuildMesh, PlaceOnCanvas
 * and ClipState into list_. mesh_ is one buffer reused for all of them, so it is cleared before
 * each and added to the list before the next. A MeshContext lends the graphics the text, upload
 * and grey caches for one Build.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasSurface.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// Keeps at most one clip pushed: the walk has intersected the masks already.
class ClipState {
public:
    explicit ClipState(DrawList& list) : list_(list) {}
    ~ClipState() {
        if (pushed_) list_.PopClip();
    }

    void Set(const std::optional<FloatRect>& clip) {
        // Nothing is pushed or popped when neither side has a clip or both have an equal one.
        if (clip.has_value() == pushed_ && (!pushed_ || *clip == current_)) return;
        if (pushed_) list_.PopClip();
        pushed_ = clip.has_value();
        if (pushed_) {
            current_ = *clip;
            list_.PushClip(current_);
        }
    }

private:
    DrawList& list_;
    bool pushed_ = false;
    FloatRect current_;
};

void PlaceOnCanvas(UiMesh& mesh, const PlacedGraphic& placed) {
    for (Vertex& vertex : mesh.vertices) {
        const Vector3 p = placed.toPixels.Apply({vertex.position.x, vertex.position.y, 0});
        vertex.position = {p.x, p.y};
        // Alpha 200 under a placed alpha of 0.5 becomes about 100.
        vertex.color.a = Color32::ToByte(vertex.color.a / 255.0f * placed.alpha);
    }
}

}  // namespace

UiRenderer::UiRenderer(Renderer& renderer, TextRenderer* text, std::size_t textCacheCapacity)
    : uploads_(renderer), grey_(renderer) {
    if (text) text_ = std::make_unique<TextTextureCache>(renderer, *text, textCacheCapacity);
    CanvasSurface::SetSize(renderer.CanvasSize());
}

bool UiRenderer::BuildMesh(const PlacedGraphic& placed, MeshContext& context) {
    try {
        placed.graphic->PopulateMesh(mesh_, context);
        for (MeshModifier* modifier : placed.modifiers) modifier->ModifyMesh(mesh_);
        return true;
    } catch (...) {
        // A graphic that fails fails every frame: say so once, and draw the rest.
        if (failed_.insert(placed.graphic->GetInstanceId()).second)
            LogFailure("drawing " + placed.graphic->Describe(), std::current_exception());
        // mesh_ may be half filled here; Build skips it and clears it for the next graphic.
        return false;
    }
}

const DrawList& UiRenderer::Build(const World& world) {
    list_.Clear();
    graphicsDrawn_ = 0;
    if (text_) text_->BeginFrame();
    uploads_.Sweep();
    MeshContext context{text_.get(), &uploads_, &grey_};
    {
        // The inner block ends this object before the return, so a clip still pushed is popped
        // before the list is handed out.
        ClipState clip(list_);
        for (const PlacedGraphic& placed : WalkCanvases(world)) {
            // Checked before the mesh is built, so an invisible graphic costs neither that nor a
            // clip change.
            if (placed.alpha <= 0 || (placed.clip && placed.clip->Empty())) continue;
            mesh_.Clear();
            if (!BuildMesh(placed, context) || mesh_.Empty()) continue;
            PlaceOnCanvas(mesh_, placed);
            clip.Set(placed.clip);
            list_.AddTriangles(mesh_.texture, mesh_.vertices, mesh_.indices);
            ++graphicsDrawn_;
        }
    }
    return list_;
}

}  // namespace Engine
