#pragma once
// Grey copies of sprite pages for the grey look: a tint cannot take the colour out of a texture,
// so a greyed image draws from a copy of its page reduced to brightness. The copies are made on
// first use from the page's pixels, which a page reader supplies (the SDL backend decodes the
// page's PNG file); without a reader, or for a page that cannot be read (logged once), a greyed
// image keeps its page and only its colour turns grey.
#include <functional>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Texture2D.h"

namespace Engine {

class GreyCopies {
public:
    using PageReader = std::function<Image(const Texture2D& page)>;

    explicit GreyCopies(Renderer& renderer) : renderer_(renderer) {}
    ~GreyCopies();
    GreyCopies(const GreyCopies&) = delete;
    GreyCopies& operator=(const GreyCopies&) = delete;

    void SetPageReader(PageReader reader) { reader_ = std::move(reader); }
    // The grey copy of the sprite's page, or none.
    TextureId For(const Sprite& sprite);

private:
    Renderer& renderer_;
    PageReader reader_;
    // By the page's texture; none for a page that could not be read.
    std::unordered_map<std::uint32_t, TextureId> copies_;
};

}  // namespace Engine
