#pragma once
// Textures the UI renderer makes from pictures that widgets hold as pixels (a raw image given an
// RGBA picture, such as a QR code). One texture per owner, refreshed when the owner's picture
// changes and destroyed once the owner is gone or the UI renderer ends.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace Engine {

class UploadedTextures {
public:
    explicit UploadedTextures(Renderer& renderer) : renderer_(renderer) {}
    ~UploadedTextures();
    UploadedTextures(const UploadedTextures&) = delete;
    UploadedTextures& operator=(const UploadedTextures&) = delete;

    // The texture showing `pixels` for `owner`; `version` tells a changed picture from the same.
    TextureId For(const Object& owner, const Image& pixels, std::uint64_t version);
    // Destroys the textures of owners that are gone.
    void Sweep();
    std::size_t Count() const { return entries_.size(); }
    // Counts the pictures given new pixels under a texture they had before, which a draw list
    // naming the same textures cannot show.
    std::uint64_t Refreshes() const { return refreshes_; }

private:
    struct Entry {
        std::shared_ptr<const ObjectLife> owner;
        TextureId texture;
        TextureSize size;
        std::uint64_t version = 0;
    };

    Renderer& renderer_;
    std::unordered_map<InstanceId, Entry> entries_;
    std::uint64_t refreshes_ = 0;
};

}  // namespace Engine
