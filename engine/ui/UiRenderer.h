#pragma once
// Produces the frame: walks the world's canvases in drawing order and fills one draw list with
// every graphic, carried onto the canvas, faded by its canvas groups and clipped by its masks.
// The window, the offscreen screenshot and the headless renderer all draw that same list.
//
//   Engine::UiRenderer ui(renderer, &text);       // text may be null: labels are then not drawn
//   renderer.BeginFrame(clear);
//   renderer.Submit(ui.Build(world));
//   renderer.EndFrame();
//
// Making a UiRenderer sets the canvas surface to the renderer's canvas size.
#include <cstddef>
#include <memory>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextTextureCache.h"
#include "engine/ui/GreyCopies.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UploadedTextures.h"

namespace Engine {

class World;
struct MeshContext;
struct PlacedGraphic;

class UiRenderer {
public:
    UiRenderer(Renderer& renderer, TextRenderer* text, std::size_t textCacheCapacity = 256);

    // Where the grey look finds a page's pixels (see GreyCopies).
    void SetPageReader(GreyCopies::PageReader reader) { grey_.SetPageReader(std::move(reader)); }

    // The list stays valid until the next Build; its text textures until the next Build too.
    const DrawList& Build(const World& world);
    const DrawList& List() const { return list_; }
    // Grows whenever a Build gave a texture it drew before new pixels (see UploadedTextures).
    std::uint64_t TextureRefreshes() const { return uploads_.Refreshes(); }
    std::size_t GraphicsDrawn() const { return graphicsDrawn_; }

private:
    bool BuildMesh(const PlacedGraphic& placed, MeshContext& context);

    std::unique_ptr<TextTextureCache> text_;
    UploadedTextures uploads_;
    GreyCopies grey_;
    DrawList list_;
    UiMesh mesh_;
    std::size_t graphicsDrawn_ = 0;
    std::unordered_set<InstanceId> failed_;
};

}  // namespace Engine
