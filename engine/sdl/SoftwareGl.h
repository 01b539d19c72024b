#pragma once
// Whether an "accelerated" SDL renderer is in fact drawn by the processor: an OpenGL driver such as
// Mesa's llvmpipe on a machine without a graphics card, or under a virtual display. Such a driver
// fills every pixel of every layer through its own shader code on several threads, and keeps
// copies of every texture besides ours; SDL's own software renderer drawing straight into the
// window's surface does the same work for a fraction of the processor time and memory.
#include <SDL2/SDL.h>

#include <string_view>

namespace Engine {

// True when this machine has no graphics device that OpenGL could draw with (no render node under
// /dev/dri), so that any OpenGL driver would be a software one. Asked before any OpenGL renderer is
// made: once loaded, a software driver stays in memory for the rest of the run.
bool HasNoGraphicsDevice();

// True when `renderer` is an OpenGL renderer whose driver names itself a software rasteriser.
bool DrawsOpenGlInSoftware(SDL_Renderer* renderer);

// The same test on a driver's renderer name ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool IsSoftwareRasteriser(std::string_view glRendererName);

}  // namespace Engine
