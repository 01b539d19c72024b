#pragma once
// The renderer for headless runs and unit tests: keeps textures' sizes, accepts draw lists, draws
// nothing, and counts what it was given so tests can see that a widget drew.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace Engine {

class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(TextureSize canvas = {540, 960});

    TextureSize CanvasSize() const override { return canvas_; }
    TextureId CreateTexture(const Image& image) override;
    using Renderer::LoadTexture;
    TextureId LoadTexture(std::span<const std::filesystem::path> stripes) override;
    TextureId LoadTextureWhenDrawn(std::span<const std::filesystem::path> stripes) override {
        return LoadTexture(stripes);
    }
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    TextureSize SizeOf(TextureId texture) const override;

    void BeginFrame(Color32 clear) override;
    void Submit(const DrawList& list) override;
    // There are no pixels to read: throws RenderError.
    Image ReadPixels() override;
    void EndFrame() override;
    const FrameStats& Stats() const override { return stats_; }

    std::size_t FramesEnded() const { return framesEnded_; }
    std::size_t LiveTextures() const { return textures_.size(); }

private:
    TextureId Add(TextureSize size);
    const TextureSize& Find(TextureId texture) const;

    TextureSize canvas_;
    std::unordered_map<std::uint32_t, TextureSize> textures_;
    std::uint32_t nextId_ = 1;
    FrameStats stats_;
    std::size_t framesEnded_ = 0;
};

}  // namespace Engine
