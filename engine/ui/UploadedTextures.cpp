/*
 * Hands out one renderer texture per owner, looked up by instance id. For answers from the map
 * while the version matches; otherwise it refills the texture or replaces it. The renderer is held
 * by reference and has to outlive this object, whose destructor still calls it.
 */
#include "engine/ui/UploadedTextures.h"

namespace Engine {

UploadedTextures::~UploadedTextures() {
    for (auto& [id, entry] : entries_) renderer_.DestroyTexture(entry.texture);
}

TextureId UploadedTextures::For(const Object& owner, const Image& pixels, std::uint64_t version) {
    auto found = entries_.find(owner.GetInstanceId());
    if (found != entries_.end() && found->second.version == version) return found->second.texture;
    const TextureSize size{pixels.Width(), pixels.Height()};
    if (found != entries_.end()) {
        Entry& entry = found->second;
        entry.version = version;
        if (entry.size == size) {
            renderer_.UpdateTexture(entry.texture, pixels);
            ++refreshes_;
            return entry.texture;
        }
        renderer_.DestroyTexture(entry.texture);
        entry.texture = renderer_.CreateTexture(pixels);
        entry.size = size;
        return entry.texture;
    }
    const TextureId texture = renderer_.CreateTexture(pixels);
    entries_.emplace(owner.GetInstanceId(), Entry{owner.Life(), texture, size, version});
    return texture;
}

void UploadedTextures::Sweep() {
    std::erase_if(entries_, [this](auto& item) {
        // The entry shares the owner's life record, so the flag can be read after the owner itself
        // is gone.
        if (item.second.owner->alive) return false;
        renderer_.DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace Engine
