#pragma once
// The SDL renderer drawing into a software surface in memory: no display, no video driver, the same
// pixels the window would show. Tests and `--screenshot` read frames from it.
#include <SDL2/SDL.h>

#include <filesystem>

#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"

namespace Engine {

namespace Detail {
// A base class so that the surface is made before, and freed after, the renderer drawing into it.
struct OffscreenSurface {
    explicit OffscreenSurface(TextureSize size);
    SurfaceHandle surface;
};
}  // namespace Detail

class OffscreenRenderer final : private Detail::OffscreenSurface, public SdlRenderer {
public:
    explicit OffscreenRenderer(TextureSize canvas = {540, 960});

    // Writes the frame drawn so far; call it before EndFrame, like ReadPixels.
    void SaveScreenshot(const std::filesystem::path& png);
};

}  // namespace Engine
