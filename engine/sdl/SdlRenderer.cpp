/*
 * Draws the engine's triangle lists through an SDL renderer, writing straight into the target
 * surface where a software renderer allows it. A frame runs from BeginFrame through Submit for
 * each list to EndFrame; BeginFrame sets the fit that the drawing uses and may leave a clear
 * pending, which the first list can make needless. Submit resolves each command's texture, and
 * Draw sends upright quads to Copy and the rest to DrawTriangles. SDL queues its draws while
 * direct writes land at once, so SoftwareTarget flushes the queue before handing out the surface.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/OpaquePixels.h"
#include "engine/render/PackedPicture.h"
#include "engine/render/PngSize.h"
#include "engine/sdl/PngStripes.h"
#include "engine/sdl/SdlSupport.h"
#include "engine/sdl/TriangleSpans.h"

namespace Engine {
namespace {

static_assert(sizeof(Color32) == sizeof(SDL_Color) &&
                  offsetof(Color32, a) == offsetof(SDL_Color, a),
              "vertex colours are handed to SDL as they are");

// Textures are kept in the format the software renderer blends fastest.
// ARGB8888 is B, G, R, A in memory on the little-endian machines the game runs on, so PNGs decode
// straight into such a texture as BGRA.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;
static_assert(std::endian::native == std::endian::little,
              "textures take decoded pixels as B, G, R, A");

// A colour as one pixel of the target, whose format is TEXTURE_FORMAT's.
std::uint32_t Argb(const Color32& c) {
    // Opaque red gives 0xFFFF0000. Alpha is widened to an unsigned 32-bit value first, because 255
    // shifted left by 24 does not fit a signed int.
    return std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b;
}

}  // namespace

// Textures are streaming so their pixels can be reached in place: uploads convert straight into
// them, and the software renderer's region copies read them there instead of from a second copy.
class SdlRenderer::LockedPixels {
public:
    // A failed lock throws before the object exists, so the destructor runs only for a texture
    // that was locked.
    explicit LockedPixels(const TextureHandle& texture) : texture_(texture.get()) {
        void* pixels = nullptr;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch_) != 0)
            ThrowSdlError("cannot lock a texture");
        pixels_ = static_cast<std::uint8_t*>(pixels);
    }
    ~LockedPixels() { SDL_UnlockTexture(texture_); }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    std::uint8_t* Data() const { return pixels_; }
    int Pitch() const { return pitch_; }

private:
    SDL_Texture* texture_;
    std::uint8_t* pixels_ = nullptr;
    int pitch_ = 0;
};

// Needs a native texture of exactly the image's size, since the conversion writes every image row
// into it: CreateTexture makes one to measure, and UpdateTexture compares the sizes first. The
// inner scope ends the lock as soon as the pixels are in.
void SdlRenderer::Upload(Texture& texture, const Image& image) {
    {
        const LockedPixels target(texture.native);
        if (SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(),
                              image.Pitch(), TEXTURE_FORMAT, target.Data(), target.Pitch()) != 0) {
            ThrowSdlError("cannot upload a texture");
        }
    }
    texture.size = {image.Width(), image.Height()};
    // Draws rely on this flag to copy instead of blend, and FindCover to drop what lies beneath,
    // so it has to be worked out again whenever the pixels change.
    texture.opaque = AllOpaque(image.Data(), image.Pitch(), texture.size);
}

SdlRenderer::SdlRenderer(RendererHandle renderer, TextureSize canvas, SurfaceSource target)
    : renderer_(std::move(renderer)), canvas_(canvas) {
    if (!renderer_) ThrowSdlError("cannot create an SDL renderer");
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Other renderers leave both members empty, and the later tests of regionCopies_ and target_
    // then keep to SDL's own drawing.
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        regionCopies_ = std::make_unique<RegionCopies>(renderer_.get());
        target_ = std::move(target);
    }
}

// Gives a texture with no picture in it yet; whoever fills the pixels also sets `opaque`.
SdlRenderer::Texture SdlRenderer::NewTexture(TextureSize size) {
    Texture made;
    made.native.reset(SDL_CreateTexture(renderer_.get(), TEXTURE_FORMAT,
                                        SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    if (!made.native)
        ThrowSdlError("cannot create a texture of " + std::to_string(size.width) + "x" +
                      std::to_string(size.height));
    SDL_SetTextureBlendMode(made.native.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.native.get(), SDL_ScaleModeLinear);
    made.size = size;
    return made;
}

// Ids count up instead of being taken from freed ones, so an id kept after DestroyTexture is met
// as unknown and does not name a newer texture.
TextureId SdlRenderer::Keep(Texture texture) {
    TextureId id{nextId_++};
    textures_[id.value] = std::move(texture);
    return id;
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) throw RenderError("a texture needs at least one pixel");
    Texture made = NewTexture({image.Width(), image.Height()});
    Upload(made, image);
    return Keep(std::move(made));
}

SdlRenderer::Texture SdlRenderer::Decode(std::span<const std::filesystem::path> stripes) {
    // Only a single file can be a packed picture, which brings its own opaque flag; several files
    // are read as the stripes of one PNG picture.
    if (stripes.size() == 1 && PackedPicture::IsPacked(stripes.front())) {
        const PackedPicture packed(stripes.front());
        Texture made = NewTexture(packed.Size());
        {
            const LockedPixels target(made.native);
            packed.DecodeInto(target.Data(), target.Pitch());
        }
        made.opaque = packed.Opaque();
        return made;
    }
    PngStripes png(stripes);
    // Decoded straight into the texture's pixels: no image in between, no conversion pass.
    Texture made = NewTexture(png.Size());
    {
        const LockedPixels target(made.native);
        png.DecodeInto(target.Data(), target.Pitch(), PixelOrder::Bgra);
        // Scanned while the lock still holds the pixels. Alpha is the fourth byte in B, G, R, A
        // just as in R, G, B, A, so the check that Upload runs on an image works here too.
        made.opaque = AllOpaque(target.Data(), target.Pitch(), made.size);
    }
    return made;
}

TextureId SdlRenderer::LoadTexture(std::span<const std::filesystem::path> stripes) {
    return Keep(Decode(stripes));
}

TextureId SdlRenderer::LoadTextureWhenDrawn(std::span<const std::filesystem::path> stripes) {
    Texture later;
    // Only the size is read now, so SizeOf can answer before any decoding. A null native texture
    // together with a list of files is what tells Resolve to decode on the first draw.
    later.size = ReadStripesSize(stripes);
    later.undecoded.assign(stripes.begin(), stripes.end());
    return Keep(std::move(later));
}

const SdlRenderer::Texture& SdlRenderer::Find(TextureId texture) const {
    auto it = textures_.find(texture.value);
    if (it == textures_.end())
        throw RenderError("unknown texture " + std::to_string(texture.value));
    return it->second;
}

void SdlRenderer::UpdateTexture(TextureId texture, const Image& image) {
    // SizeOf throws for an unknown id, so the lookup with at() below finds its entry.
    if (SizeOf(texture) != TextureSize{image.Width(), image.Height()}) {
        throw RenderError("UpdateTexture needs an image of the texture's size");
    }
    // The copies are keyed by texture id and region, not by content, so they would go on showing
    // the old pixels.
    if (regionCopies_) regionCopies_->Forget(texture.value);
    Texture& target = textures_.at(texture.value);
    // Every pixel is replaced, so a texture still to be decoded need not be.
    if (!target.native) target = NewTexture(target.size);
    Upload(target, image);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture.value);
    // An unknown id is ignored, so destroying a texture twice does nothing the second time.
    if (it == textures_.end()) return;
    if (regionCopies_) regionCopies_->Forget(texture.value);
    textures_.erase(it);
}

TextureSize SdlRenderer::SizeOf(TextureId texture) const { return Find(texture).size; }

void SdlRenderer::BeginFrame(Color32 clear) {
    stats_ = {};
    if (regionCopies_) regionCopies_->BeginFrame();
    int width = 0, height = 0;
    // Asked anew each frame, so a resized window takes effect here, and the size and the fit stay
    // the same for the whole frame.
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    output_ = {width, height};
    fit_ = CanvasFit::Compute(canvas_, static_cast<float>(width), static_cast<float>(height));
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    FloatRect area = fit_.ToOutputRect(
        {0, 0, static_cast<float>(canvas_.width), static_cast<float>(canvas_.height)});
    // An offset below half a pixel counts as no bars, and the clear colour then takes the whole
    // output.
    bool letterboxed = area.x >= 0.5f || area.y >= 0.5f;
    // The bars beside a letterboxed canvas stay black; the canvas takes the clear colour. An
    // unboxed clear waits for the first list, which may cover it.
    pendingClear_ = letterboxed ? Color32::Black() : clear;
    if (letterboxed) {
        // The black has to land before the canvas area is filled over it, so it cannot wait for
        // the first list.
        ClearIfPending();
        SDL_FRect fill{area.x, area.y, area.width, area.height};
        // Written without blending, so a clear colour with alpha below 255 replaces the black and
        // does not mix with it.
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRectF(renderer_.get(), &fill);
    }
}

// The result says whether to draw. A command without a texture gives true with `found` null; an
// unknown texture, or one whose decoding failed, gives false and the command is skipped.
bool SdlRenderer::Resolve(TextureId texture, const Texture*& found) {
    found = nullptr;
    if (!texture) return true;
    auto it = textures_.find(texture.value);
    if (it != textures_.end()) {
        Texture& known = it->second;
        if (!known.native && !known.undecoded.empty()) {
            // The file list is emptied before decoding, so a picture that fails is tried and
            // logged once; later draws find neither a native texture nor files and return false
            // quietly.
            std::vector<std::filesystem::path> files = std::move(known.undecoded);
            known.undecoded.clear();
            try {
                known = Decode(files);
            } catch (const RenderError& e) {
                Log::Error(std::string("renderer: ") + e.what());
            }
        }
        if (!known.native) return false;
        found = &known;
        return true;
    }
    // The set remembers reported ids, so a stale id drawn in each frame warns only once.
    if (reportedStale_.insert(texture.value).second) {
        Log::Warning("renderer: draw command with unknown texture " +
                     std::to_string(texture.value) + " skipped");
    }
    return false;
}

void SdlRenderer::Submit(const DrawList& list) {
    ++stats_.drawLists;
    // Counts the list as it was submitted, including commands that a cover then hides.
    stats_.commands += list.Commands().size();
    stats_.triangles += list.TriangleCount();
    // An opaque quad over the whole output hides what the list drew before it, and the clear.
    const Cover cover = FindCover(list);
    // The covering quad overwrites every output pixel, so clearing first would be wasted work.
    if (cover.found) pendingClear_.reset();
    ClearIfPending();
    // Commands before the cover are passed over, and its own command starts at the covering quad;
    // the ones after it are drawn from their first index.
    for (std::size_t c = cover.command; c < list.Commands().size(); ++c) {
        const DrawCommand& command = list.Commands()[c];
        const Texture* texture = nullptr;
        if (Resolve(command.texture, texture))
            Draw(list, command, texture, c == cover.command ? cover.index : 0);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

// Called before anything draws or reads the frame; once the clear has been carried out or dropped,
// a further call does nothing.
void SdlRenderer::ClearIfPending() {
    if (!pendingClear_) return;
    // Copied out because the reset below ends the stored colour.
    const Color32 clear = *pendingClear_;
    pendingClear_.reset();
    if (const std::optional<SpanTarget> into =
            SoftwareTarget({0, 0, output_.width, output_.height})) {
        FillRect(*into, Argb(clear), 0, 0, output_.width, output_.height);
        return;
    }
    SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_.get());
}

SDL_Rect SdlRenderer::OutputClip(const DrawCommand& command) const {
    FloatRect canvasArea{0, 0, static_cast<float>(canvas_.width),
                         static_cast<float>(canvas_.height)};
    // Cutting the clip to the canvas keeps drawing off the letterbox bars, even for a command
    // without a clip of its own.
    FloatRect clip =
        fit_.ToOutputRect(command.clip ? command.clip->Intersect(canvasArea) : canvasArea);
    // The edges are rounded and the size is taken from them, so clips that meet share a pixel
    // edge. An area from 10.4 to 20.6 becomes 10 to 21, 11 wide, where rounding its width of 10.2
    // would give 10. The size can come out zero or negative, which Draw checks for.
    int left = static_cast<int>(std::lround(clip.x)), top = static_cast<int>(std::lround(clip.y));
    return {left, top, static_cast<int>(std::lround(clip.Right())) - left,
            static_cast<int>(std::lround(clip.Bottom())) - top};
}

SDL_Rect SdlRenderer::OutputPixels(const FloatRect& canvasRect) const {
    // Placed from its edges, each rounded down: two quads that share an edge share the pixel edge
    // too, so a nine-sliced panel at any scale has no gap between its pieces.
    const FloatRect out = fit_.ToOutputRect(canvasRect);
    // At a scale of 1.25 with no offset, quads from 0 to 10 and from 10 to 20 have edges at 0,
    // 12.5 and 25. They become 0 to 12 and 12 to 25, so the widths of 12 and 13 differ but the
    // pieces meet.
    const int left = static_cast<int>(std::floor(out.x));
    const int top = static_cast<int>(std::floor(out.y));
    return {left, top, static_cast<int>(std::floor(out.Right())) - left,
            static_cast<int>(std::floor(out.Bottom())) - top};
}

// Finds the last opaque quad that fills the output; each later match replaces the earlier one, so
// as much as possible is skipped.
SdlRenderer::Cover SdlRenderer::FindCover(const DrawList& list) {
    Cover cover;
    const SDL_Rect whole{0, 0, output_.width, output_.height};
    auto covers = [&whole](const SDL_Rect& r) {
        return r.x <= 0 && r.y <= 0 && r.x + r.w >= whole.w && r.y + r.h >= whole.h;
    };
    for (std::size_t c = 0; c < list.Commands().size(); ++c) {
        const DrawCommand& command = list.Commands()[c];
        // A clip smaller than the output would leave older pixels visible. This also rules out a
        // letterboxed canvas, whose clip stops at the bars.
        if (!covers(OutputClip(command))) continue;
        if (command.texture) {
            auto it = textures_.find(command.texture.value);
            // Resolve skips an unknown texture, and one that is not opaque lets the pixels beneath
            // show, so neither can hide them.
            if (it == textures_.end() || !it->second.opaque) continue;
        }
        const Vertex* vertices = list.Vertices().data() + command.vertexOffset;
        const std::uint32_t* indices = list.Indices().data() + command.indexOffset;
        // A quad is two triangles in a row and may begin at any triangle, so the walk moves by 3
        // indices, and by 3 more after a match. Twelve indices are tried at 0, 3 and 6, or only at
        // 0 and 6 if the first two triangles match. The other loops over quads step the same way,
        // so they agree on where a quad starts.
        for (std::uint32_t i = 0; i + 6 <= command.indexCount; i += 3) {
            const std::optional<AxisAlignedQuad> quad = MatchAxisAlignedQuad(vertices, indices + i);
            if (!quad) continue;
            // Tested on the floored pixels that the quad will really fill, not on its exact edges.
            if (quad->color.a == 255 && covers(OutputPixels(quad->rect))) cover = {true, c, i};
            i += 3;
        }
    }
    return cover;
}

void SdlRenderer::Draw(const DrawList& list, const DrawCommand& command, const Texture* texture,
                       std::uint32_t first) {
    const SDL_Rect pixels = OutputClip(command);
    // SDL reads an empty clip rectangle as "no clipping"; a mask that hides everything must hide
    // it.
    if (pixels.w <= 0 || pixels.h <= 0) return;
    SDL_RenderSetClipRect(renderer_.get(), &pixels);

    Batch batch{list, command, texture, pixels};
    const Vertex* vertices = list.Vertices().data() + command.vertexOffset;
    const std::uint32_t* indices = list.Indices().data() + command.indexOffset;
    std::uint32_t drawn = first;  // indices before this one are on the target, or hidden
    if (quadPath_ == QuadPath::Copy) {
        // Triangles gathered before a quad are drawn ahead of it, which keeps the list's order.
        // With 15 indices and a quad at 3, the range 0 to 3 goes to DrawTriangles, 3 to 9 to Copy
        // and 9 to 15 to DrawTriangles after the loop. A quad that Copy turns down is drawn as
        // triangles in its place.
        for (std::uint32_t i = first; i + 6 <= command.indexCount; i += 3) {
            std::optional<AxisAlignedQuad> quad = MatchAxisAlignedQuad(vertices, indices + i);
            if (!quad) continue;
            DrawTriangles(batch, drawn, i);
            if (!Copy(batch, *quad)) DrawTriangles(batch, i, i + 6);
            drawn = i + 6;
            i += 3;
        }
    }
    DrawTriangles(batch, drawn, command.indexCount);
}

void SdlRenderer::DrawTriangles(Batch& batch, std::uint32_t begin, std::uint32_t end) {
    if (begin >= end) return;
    const DrawCommand& command = batch.command;
    const Vertex* vertices = batch.list.Vertices().data() + command.vertexOffset;
    const std::uint32_t* indices = batch.list.Indices().data() + command.indexOffset;
    // The positions of the whole command are worked out on the first run that needs them and serve
    // its later runs. The buffer is shared by all commands, so they hold only for the current
    // batch; a command made up of copied quads alone never computes them.
    if (!batch.positionsReady) {
        positions_.resize(std::size_t{command.vertexCount} * 2);
        for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
            Point p = fit_.ToOutput(vertices[i].position);
            positions_[2 * i] = p.x;
            positions_[2 * i + 1] = p.y;
        }
        SnapUprightQuads(batch);
        batch.positionsReady = true;
    }
    bool opaque = !batch.texture || batch.texture->opaque;
    bool visible = false;
    float left = positions_[2 * indices[begin]], right = left;
    float top = positions_[2 * indices[begin] + 1], bottom = top;
    for (std::uint32_t i = begin; i < end; ++i) {
        std::uint8_t alpha = vertices[indices[i]].color.a;
        // One vertex below 255 makes the whole run blend, since the mode is set once for all its
        // triangles.
        opaque = opaque && alpha == 255;
        visible = visible || alpha != 0;
        float x = positions_[2 * indices[i]], y = positions_[2 * indices[i] + 1];
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
    }
    // Nothing to see: fully transparent, or wholly outside the clip (a scrolled-away list).
    const SDL_Rect& clip = batch.clip;
    if (!visible || right < static_cast<float>(clip.x) ||
        left > static_cast<float>(clip.x + clip.w) || bottom < static_cast<float>(clip.y) ||
        top > static_cast<float>(clip.y + clip.h)) {
        return;
    }
    // Blending costs the software renderer more than the drawing itself; opaque runs are copied.
    SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Texture* native = batch.texture ? batch.texture->native.get() : nullptr;
    if (native) {
        SDL_SetTextureBlendMode(native, blend);
        // Copy may have left a tint on this texture; here the vertex colours carry the tint, so an
        // old one would be applied on top.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
    }
    // SDL takes the blend mode from the texture when there is one and from the renderer when there
    // is none, so both are set.
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    if (!target_ || triangleFill_ != TriangleFill::Spans) {
        SdlGeometry(batch, begin, end);
        return;
    }
    // SDL copies an upright quad it finds among triangles as a rectangle; such quads stay with it,
    // so that they look the same whichever fills the rest.
    std::uint32_t filled = begin;
    for (std::uint32_t i = begin; i + 6 <= end; i += 3) {
        if (!MatchAxisAlignedQuad(vertices, indices + i)) continue;
        // The triangles before the quad go first, so overlapping shapes keep their order; `filled`
        // marks where the next run begins.
        FillSpans(batch, filled, i, !opaque);
        SdlGeometry(batch, i, i + 6);
        filled = i + 6;
        i += 3;
    }
    FillSpans(batch, filled, end, !opaque);
}

void SdlRenderer::SnapUprightQuads(const Batch& batch) {
    // SDL copies an upright quad it finds among triangles from its corner and size, each
    // truncated; on whole pixels those are the edges the copies use (see OutputPixels).
    const DrawCommand& command = batch.command;
    const Vertex* vertices = batch.list.Vertices().data() + command.vertexOffset;
    const std::uint32_t* indices = batch.list.Indices().data() + command.indexOffset;
    for (std::uint32_t i = 0; i + 6 <= command.indexCount; i += 3) {
        if (!MatchAxisAlignedQuad(vertices, indices + i)) continue;
        for (std::uint32_t k = i; k < i + 6; ++k) {
            // The six indices name some corners twice, but flooring a whole number changes
            // nothing, so the repeat does no harm: 12.5 becomes 12 and stays 12.
            float* p = &positions_[2 * std::size_t{indices[k]}];
            p[0] = std::floor(p[0]);
            p[1] = std::floor(p[1]);
        }
        i += 3;
    }
}

// Expects positions_ to be filled for this batch and the blend modes to be set, as DrawTriangles
// does. The indices count from the command's first vertex, so the whole vertex range is passed and
// only the index range is narrowed; colours and texture coordinates are read in place, one Vertex
// apart.
void SdlRenderer::SdlGeometry(const Batch& batch, std::uint32_t begin, std::uint32_t end) {
    const DrawCommand& command = batch.command;
    const Vertex* vertices = batch.list.Vertices().data() + command.vertexOffset;
    const std::uint32_t* indices = batch.list.Indices().data() + command.indexOffset;
    SDL_Texture* native = batch.texture ? batch.texture->native.get() : nullptr;
    if (SDL_RenderGeometryRaw(renderer_.get(), native, positions_.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(&vertices->color), sizeof(Vertex),
                              &vertices->uv.x, sizeof(Vertex),
                              static_cast<int>(command.vertexCount), indices + begin,
                              static_cast<int>(end - begin), sizeof(std::uint32_t)) != 0) {
        ThrowSdlError("cannot draw triangles");
    }
    ++stats_.drawCalls;
}

// An empty result means the surface cannot be written directly, and the caller then draws the same
// thing through SDL.
std::optional<SpanTarget> SdlRenderer::SoftwareTarget(const SDL_Rect& clip) {
    if (!target_ || triangleFill_ != TriangleFill::Spans) return std::nullopt;
    // What SDL was given before lands first, so the drawing order holds.
    if (SDL_RenderFlush(renderer_.get()) != 0) ThrowSdlError("cannot draw what came before");
    SDL_Surface* surface = target_();
    // The pixels are written in place, so a surface that needs locking is turned down, as is any
    // format other than these two, which both keep blue, green and red in the same bytes of a
    // 32-bit pixel.
    if (!surface || SDL_MUSTLOCK(surface) ||
        (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
         surface->format->format != SDL_PIXELFORMAT_RGB888)) {
        return std::nullopt;
    }
    // The last two values are the right and bottom edges, not sizes, and the clip is cut to the
    // surface so that writes stay inside it. A clip at x -5 and 20 wide runs from 0 to 15.
    return SpanTarget{static_cast<std::uint8_t*>(surface->pixels),
                      surface->pitch,
                      std::max(clip.x, 0),
                      std::max(clip.y, 0),
                      std::min(clip.x + clip.w, surface->w),
                      std::min(clip.y + clip.h, surface->h)};
}

void SdlRenderer::FillSpans(const Batch& batch, std::uint32_t begin, std::uint32_t end,
                            bool blend) {
    if (begin >= end) return;
    const std::optional<SpanTarget> target = SoftwareTarget(batch.clip);
    if (!target) {
        SdlGeometry(batch, begin, end);
        return;
    }
    const DrawCommand& command = batch.command;
    // Only the index pointer moves to `begin`; positions and vertices stay whole because the
    // indices count from the command's first vertex.
    const SpanTriangles triangles{
        positions_.data(), batch.list.Vertices().data() + command.vertexOffset,
        batch.list.Indices().data() + command.indexOffset + begin, end - begin};
    if (batch.texture) {
        // Holds the lock until the fill is done, since the pixel pointer is valid only that long.
        const LockedPixels pixels(batch.texture->native);
        const SpanTexture texture{pixels.Data(), pixels.Pitch(), batch.texture->size.width,
                                  batch.texture->size.height};
        FillTriangles(*target, &texture, triangles, blend);
    } else {
        FillTriangles(*target, nullptr, triangles, blend);
    }
    ++stats_.drawCalls;
}

// Draws at the source's own size and takes only the position from `target`, so scaling and tint
// must already be in the pixels. False means that nothing was drawn and the caller has to use SDL.
bool SdlRenderer::CopyInto(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                           const SDL_Rect& clip, bool opaque) {
    const std::optional<SpanTarget> into = SoftwareTarget(clip);
    if (!into) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        ThrowSdlError("cannot lock a texture");
    // Points at the region's first pixel, at 4 bytes each: for a source at (8, 2) and a pitch of
    // 256 that is 2 * 256 + 32 = 544 bytes in. The pitch stays that of the whole texture, so each
    // step down lands on the region's next row.
    const SpanTexture region{static_cast<const std::uint8_t*>(pixels) +
                                 static_cast<std::ptrdiff_t>(source.y) * pitch + source.x * 4,
                             pitch, source.w, source.h};
    if (opaque)
        CopyRect(*into, region, target.x, target.y);
    else
        Engine::BlendCopy(*into, region, target.x, target.y);
    SDL_UnlockTexture(texture);
    return true;
}

// False hands the quad back to be drawn as triangles, and comes only from a region that does not
// lie on whole texels. True means that it is dealt with, even if there was nothing to show.
bool SdlRenderer::Copy(const Batch& batch, const AxisAlignedQuad& quad) {
    SDL_Rect source{};
    if (batch.texture) {
        // A copy reads whole texels; a region between them stays with the triangles, which sample
        // it.
        auto texel = [](float uv, int size, int& out) {
            // In a texture 256 wide, 0.25 gives 64 and passes, while 0.251 gives 64.256, too far
            // from a whole texel. The small tolerance absorbs float rounding in the division that
            // made the coordinate.
            float at = uv * static_cast<float>(size);
            out = static_cast<int>(std::lround(at));
            return std::abs(at - static_cast<float>(out)) <= 1e-3f;
        };
        TextureSize size = batch.texture->size;
        int right = 0, bottom = 0;
        if (!texel(quad.uv.x, size.width, source.x) || !texel(quad.uv.y, size.height, source.y) ||
            !texel(quad.uv.Right(), size.width, right) ||
            !texel(quad.uv.Bottom(), size.height, bottom)) {
            return false;
        }
        source.w = right - source.x;
        source.h = bottom - source.y;
    }
    const SDL_Rect target = OutputPixels(quad.rect);
    SDL_Rect shown;
    // Returns true because an invisible quad is finished; false would send it through the triangle
    // path for nothing.
    if (quad.color.a == 0 || !SDL_IntersectRect(&target, &batch.clip, &shown)) return true;

    const Color32& c = quad.color;
    bool opaque = c.a == 255 && (!batch.texture || batch.texture->opaque);
    SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    int result = 0;
    bool scaled = target.w != source.w || target.h != source.h;
    // A software renderer takes scaled or tinted regions from the cache. An untextured quad never
    // gets here, so its empty source size does not matter.
    if (batch.texture && regionCopies_ && (scaled || !(c == Color32::White()))) {
        const LockedPixels pixels(batch.texture->native);
        // Spans the full pitch times the full height, because Get works out the texture's height
        // by dividing the span's size by the pitch.
        const std::span<const std::uint8_t> whole(
            pixels.Data(), static_cast<std::size_t>(pixels.Pitch()) * batch.texture->size.height);
        const RegionCopies::Copy copy = regionCopies_->Get(
            batch.command.texture.value, whole, pixels.Pitch(), source, target.w, target.h, c);
        if (copy.colour) {
            // The colour comes back with the tint already in it, so the quad's own colour must not
            // be applied again.
            result = Fill(batch, target, shown, *copy.colour);
        } else {
            const SDL_Rect all{0, 0, target.w, target.h};
            SDL_SetTextureBlendMode(copy.texture, blend);
            if (!CopyInto(copy.texture, all, target, batch.clip, opaque))
                result = SDL_RenderCopy(renderer_.get(), copy.texture, nullptr, &target);
        }
    } else if (batch.texture) {
        SDL_Texture* native = batch.texture->native.get();
        SDL_SetTextureBlendMode(native, blend);
        // Matters for renderers without region copies, where SDL does the tinting and scaling
        // itself. CopyInto would ignore both, but without a target surface it returns false and
        // SDL_RenderCopy is used.
        SDL_SetTextureColorMod(native, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(native, c.a);
        // Untinted and at its own size here: the region copies take the rest.
        if (!CopyInto(native, source, target, batch.clip, opaque))
            result = SDL_RenderCopy(renderer_.get(), native, &source, &target);
    } else {
        result = Fill(batch, target, shown, Argb(c));
    }
    if (result != 0) ThrowSdlError("cannot copy a rectangle");
    ++stats_.drawCalls;
    return true;
}

int SdlRenderer::Fill(const Batch& batch, const SDL_Rect& target, const SDL_Rect& shown,
                      std::uint32_t colour) {
    const std::uint8_t a = colour >> 24, r = colour >> 16 & 0xff, g = colour >> 8 & 0xff,
                       b = colour & 0xff;
    // The span target carries the clip, so the whole rectangle is passed here; the SDL path below
    // gets `shown`, which is already cut to the clip.
    if (const std::optional<SpanTarget> into = SoftwareTarget(batch.clip)) {
        if (a == 255)
            FillRect(*into, colour, target.x, target.y, target.w, target.h);
        else
            BlendFill(*into, colour, target.x, target.y, target.w, target.h);
        // Zero is SDL's value for success, so Copy can check either path in the same way.
        return 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(),
                               a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), r, g, b, a);
    return SDL_RenderFillRect(renderer_.get(), &shown);
}

Image SdlRenderer::ReadPixels() {
    // Before the first list the clear may still be waiting, and the picture would otherwise show
    // what was there before it.
    ClearIfPending();
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0)
        ThrowSdlError("cannot read the output size");
    Image image(width, height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                             image.Pitch()) != 0) {
        ThrowSdlError("cannot read back the frame");
    }
    return image;
}

void SdlRenderer::EndFrame() {
    // A frame without any list still has to show its clear colour.
    ClearIfPending();
    SDL_RenderPresent(renderer_.get());
}

}  // namespace Engine
