/*
 * Answers whether OpenGL would draw on the processor, either from the device directory before a
 * renderer exists or from the driver's own name once one does. A failed query on the second route
 * counts as "not software".
 */
#include "engine/sdl/SoftwareGl.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace Engine {
namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRendererName) {
    for (const std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRendererName.find(software) != std::string_view::npos) return true;
    return false;
}

bool HasNoGraphicsDevice() {
    std::error_code error;
    // With the error-code overload a missing or unreadable directory gives an empty range, so the
    // answer is then true.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
}

bool DrawsOpenGlInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    // A prefix test, so "opengles2" passes as well as "opengl".
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    // The renderer's context is current once it is made; glGetString needs nothing else.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER_NAME));
    return name && IsSoftwareRasteriser(name);
}

}  // namespace Engine
