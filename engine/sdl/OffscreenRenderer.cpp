/*
 * Runs SDL's software renderer on a surface in memory and saves its frames as PNG files.
 */
#include "engine/sdl/OffscreenRenderer.h"

#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlSupport.h"

namespace Engine {

Detail::OffscreenSurface::OffscreenSurface(TextureSize size)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32,
                                             SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface) ThrowSdlError("cannot create an offscreen surface");
}

// The lambda holds the raw surface pointer, which stays valid for as long as the renderer exists
// because the surface's base class is destroyed after it.
OffscreenRenderer::OffscreenRenderer(TextureSize canvas)
    : OffscreenSurface(canvas),
      SdlRenderer(RendererHandle(SDL_CreateSoftwareRenderer(surface.get())), canvas,
                  [target = surface.get()] { return target; }) {}

void OffscreenRenderer::SaveScreenshot(const std::filesystem::path& png) {
    SavePng(ReadPixels(), png);
}

}  // namespace Engine
