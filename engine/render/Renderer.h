#pragma once
// The one interface every drawing backend offers: textures in, a draw list per frame, pixels out.
// Backends: the SDL window, the SDL offscreen surface (screenshots without a display) and the
// headless renderer (counts what it was given, draws nothing).
#include <cstddef>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/render/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace Engine {

// A texture that cannot be made or a frame that cannot be drawn or read.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the frame begun last has been given so far.
struct FrameStats {
    std::size_t drawLists = 0;
    std::size_t commands = 0;  // draw commands submitted
    std::size_t triangles = 0;
    std::size_t drawCalls = 0;  // calls the backend made (0 for the headless renderer)
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The canvas the draw lists are laid out on, in canvas pixels (portrait, 540 x 960 by default).
    virtual TextureSize CanvasSize() const = 0;

    virtual TextureId CreateTexture(const Image& image) = 0;
    // Decodes a picture stored as PNG stripes of one width, top to bottom (most pictures are one
    // file; an atlas page is cut in stripes so they decode side by side). A missing or unreadable
    // file, or stripes of different widths, throw RenderError naming the path.
    virtual TextureId LoadTexture(std::span<const std::filesystem::path> stripes) = 0;
    TextureId LoadTexture(const std::filesystem::path& png) {
        return LoadTexture(std::span(&png, 1));
    }
    // The same picture, but only its size is read now: its pixels are decoded the first time a
    // frame draws it, so a picture no frame shows costs no memory. A missing file or one whose
    // header cannot be read throws RenderError here; a failure to decode the rest is logged when
    // it is first drawn, and the texture then draws nothing.
    virtual TextureId LoadTextureWhenDrawn(std::span<const std::filesystem::path> stripes) = 0;
    // Replaces the pixels of a texture of the same size.
    virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual TextureSize SizeOf(TextureId texture) const = 0;

    virtual void BeginFrame(Color32 clear) = 0;
    // Draws in submission order; may be called several times a frame (one list per canvas).
    virtual void Submit(const DrawList& list) = 0;
    // Reads the frame drawn so far, before EndFrame shows it (the window may discard it then).
    virtual Image ReadPixels() = 0;
    virtual void EndFrame() = 0;

    virtual const FrameStats& Stats() const = 0;
};

}  // namespace Engine
