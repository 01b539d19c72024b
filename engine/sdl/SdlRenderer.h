#pragma once
// The Renderer on an SDL_Renderer. Upright quads that show whole texture pixels (sprites, labels,
// the nine parts of a panel) are copied as rectangles; everything else (turned quads, radial
// fills, meshes) goes through SDL_RenderGeometry, one call per run of triangles between copies.
// The canvas is fitted into the output (letterboxed, see CanvasFit), so the same draw list fills a
// 540 x 960 surface or a resized full-screen window.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/AxisAlignedQuad.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/RegionCopies.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SoftwarePixels.h"

namespace Engine {

// How upright quads are drawn. Geometry draws them as triangles like everything else: slower in
// software, and the reference the copies are checked against.
enum class QuadPath { Copy, Geometry };

// What the software renderer does itself: filling triangles row by row (TriangleSpans) and
// blending copies 1:1 into its target (SoftwarePixels); or all of it through SDL, the reference
// the spans are checked against.
enum class TriangleFill { Spans, Sdl };

class SdlRenderer : public Renderer {
public:
    // The surface a software renderer draws into, asked for after SDL has drawn what it was
    // given; none (or a hardware renderer) leaves every triangle to SDL.
    using SurfaceSource = std::function<SDL_Surface*()>;

    // Throws RenderError for a null `renderer`, SDL's failure to make one.
    SdlRenderer(RendererHandle renderer, TextureSize canvas, SurfaceSource target = {});
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureSize CanvasSize() const override { return canvas_; }
    TextureId CreateTexture(const Image& image) override;
    using Renderer::LoadTexture;
    TextureId LoadTexture(std::span<const std::filesystem::path> stripes) override;
    TextureId LoadTextureWhenDrawn(std::span<const std::filesystem::path> stripes) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    TextureSize SizeOf(TextureId texture) const override;

    void BeginFrame(Color32 clear) override;
    void Submit(const DrawList& list) override;
    Image ReadPixels() override;
    void EndFrame() override;
    const FrameStats& Stats() const override { return stats_; }

    // Where the canvas sits in the output pixels for the frame begun last.
    const CanvasFit& Fit() const { return fit_; }

    void SetQuadPath(QuadPath path) { quadPath_ = path; }
    void SetTriangleFill(TriangleFill fill) { triangleFill_ = fill; }

private:
    struct Texture {
        TextureHandle native;  // null until a texture loaded when drawn is first drawn
        TextureSize size;
        bool opaque = false;                           // every pixel has full alpha
        std::vector<std::filesystem::path> undecoded;  // its files, until then
    };
    class LockedPixels;
    // The command being drawn, with its clip in output pixels.
    struct Batch {
        const DrawList& list;
        const DrawCommand& command;
        const Texture* texture;
        SDL_Rect clip;
        bool positionsReady = false;
    };

    const Texture& Find(TextureId texture) const;
    // The texture of a command (none for NO_TEXTURE); false for a stale id, reported once.
    bool Resolve(TextureId texture, const Texture*& found);
    void Upload(Texture& texture, const Image& image);
    // A texture of that size whose pixels are still to be written; Keep gives it its id.
    Texture NewTexture(TextureSize size);
    Texture Decode(std::span<const std::filesystem::path> stripes);
    TextureId Keep(Texture texture);
    // Where in a list drawing starts: at the last opaque quad covering the whole output, if any.
    struct Cover {
        bool found = false;
        std::size_t command = 0;
        std::uint32_t index = 0;  // of the quad's first index in the command
    };
    Cover FindCover(const DrawList& list);
    void ClearIfPending();
    // The command's clip, and a canvas rectangle, in output pixels.
    SDL_Rect OutputClip(const DrawCommand& command) const;
    SDL_Rect OutputPixels(const FloatRect& canvasRect) const;
    // Draws the command from its index `first` on.
    void Draw(const DrawList& list, const DrawCommand& command, const Texture* texture,
              std::uint32_t first);
    // Draws the command's indices [begin, end) as triangles.
    void DrawTriangles(Batch& batch, std::uint32_t begin, std::uint32_t end);
    // The software target's pixels within `clip`, once SDL has drawn what it was given; nothing
    // when the spans are not used or cannot write the target's pixels.
    std::optional<SpanTarget> SoftwareTarget(const SDL_Rect& clip);
    // Blends or, for opaque pixels, copies `source` of the texture 1:1 onto `target`; false when
    // the spans cannot (SDL copies).
    bool CopyInto(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                  const SDL_Rect& clip, bool opaque);
    // Puts the output positions of the command's upright quads on whole pixels, so that drawn as
    // triangles they cover the pixels their copies would.
    void SnapUprightQuads(const Batch& batch);
    // Hands the indices [begin, end) to SDL's own triangle drawing.
    void SdlGeometry(const Batch& batch, std::uint32_t begin, std::uint32_t end);
    // Fills the indices [begin, end) straight into the software target (through SDL when there
    // is none).
    void FillSpans(const Batch& batch, std::uint32_t begin, std::uint32_t end, bool blend);
    // A rectangle of one colour (ARGB8888), `shown` being its part inside the clip; SDL's result.
    int Fill(const Batch& batch, const SDL_Rect& target, const SDL_Rect& shown,
             std::uint32_t colour);
    // False when the quad cannot be copied exactly (a texture region between pixels).
    bool Copy(const Batch& batch, const AxisAlignedQuad& quad);
    // Destroyed last: the textures and region copies below belong to it.
    RendererHandle renderer_;
    TextureSize canvas_;
    std::unordered_map<std::uint32_t, Texture> textures_;
    std::uint32_t nextId_ = 1;
    std::unordered_set<std::uint32_t> reportedStale_;
    CanvasFit fit_;
    TextureSize output_;
    std::optional<Color32> pendingClear_;  // the frame's clear, until something is drawn
    FrameStats stats_;
    std::vector<float> positions_;
    QuadPath quadPath_ = QuadPath::Copy;
    TriangleFill triangleFill_ = TriangleFill::Spans;
    SurfaceSource target_;  // only for the software renderer
    // Only for the software renderer; hardware tints as it draws.
    std::unique_ptr<RegionCopies> regionCopies_;
};

}  // namespace Engine
