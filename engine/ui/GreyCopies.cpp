/*
 * Makes a grey copy of a texture page when a sprite on it first asks, shares it by page id with
 * later sprites, and destroys the copies in the destructor.
 */
#include "engine/ui/GreyCopies.h"

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/GreyLook.h"

namespace Engine {

GreyCopies::~GreyCopies() {
    for (const auto& [page, copy] : copies_)
        if (copy) renderer_.DestroyTexture(copy);
}

TextureId GreyCopies::For(const Sprite& sprite) {
    if (!reader_ || !sprite.texture || !sprite.texture->id) return NO_TEXTURE;
    const std::uint32_t page = sprite.texture->id.value;
    if (auto found = copies_.find(page); found != copies_.end()) return found->second;
    TextureId copy;
    const bool made = SafeCall(
        [&] { copy = renderer_.CreateTexture(GreyImage(reader_(*sprite.texture))); },
        [&] {
            const auto& stripes = sprite.texture->stripes;
            return "grey copy of " + (stripes.empty() ? "a page" : stripes.front().string());
        });
    // A failure is stored too, so the page is not read and converted again at each request.
    copies_[page] = made ? copy : NO_TEXTURE;
    return copies_[page];
}

}  // namespace Engine
