/*
 * Stands in for a drawing backend with bookkeeping alone: textures live as sizes in a map keyed by
 * id, and lookups go through Find, which throws for an id that is not there. BeginFrame zeroes the
 * statistics, Submit adds to them, and they stay readable after EndFrame until the next
 * BeginFrame.
 */
#include "engine/render/HeadlessRenderer.h"

#include <string>

#include "engine/render/PngSize.h"

namespace Engine {

HeadlessRenderer::HeadlessRenderer(TextureSize canvas) : canvas_(canvas) {}

TextureId HeadlessRenderer::Add(TextureSize size) {
    // The counter only moves forward and DestroyTexture hands nothing back, so a stale id fails in
    // Find instead of reaching a newer texture.
    TextureId id{nextId_++};
    textures_[id.value] = size;
    return id;
}

const TextureSize& HeadlessRenderer::Find(TextureId texture) const {
    auto it = textures_.find(texture.value);
    if (it == textures_.end())
        throw RenderError("unknown texture " + std::to_string(texture.value));
    return it->second;
}

TextureId HeadlessRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) throw RenderError("a texture needs at least one pixel");
    return Add({image.Width(), image.Height()});
}

TextureId HeadlessRenderer::LoadTexture(std::span<const std::filesystem::path> stripes) {
    // Only the size is kept; Add runs after it has been read, so a throw there uses up no id.
    return Add(ReadStripesSize(stripes));
}

void HeadlessRenderer::UpdateTexture(TextureId texture, const Image& image) {
    // Find comes first, so an unknown id is reported as such before any size is compared.
    if (Find(texture) != TextureSize{image.Width(), image.Height()}) {
        throw RenderError("UpdateTexture needs an image of the texture's size");
    }
}

// Erasing an id that is not in the map does nothing, so destroying twice is harmless here.
void HeadlessRenderer::DestroyTexture(TextureId texture) { textures_.erase(texture.value); }

TextureSize HeadlessRenderer::SizeOf(TextureId texture) const { return Find(texture); }

void HeadlessRenderer::BeginFrame(Color32) { stats_ = {}; }

void HeadlessRenderer::Submit(const DrawList& list) {
    ++stats_.drawLists;
    stats_.commands += list.Commands().size();
    stats_.triangles += list.TriangleCount();
}

Image HeadlessRenderer::ReadPixels() { throw RenderError("the headless renderer keeps no pixels"); }

void HeadlessRenderer::EndFrame() { ++framesEnded_; }

}  // namespace Engine
