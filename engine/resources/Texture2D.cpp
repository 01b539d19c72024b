/*
 * Makes textures and sprites out of picture files. Both texture loaders run through ReadPicture
 * and differ in whether the pixels are decoded at once or at the first draw. Sprites end in
 * MakeSprite, which turns a pixel rectangle into fractions of the texture.
 */
#include "engine/resources/Texture2D.h"

#include "engine/render/PngSize.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

enum class Decode { Now, WhenDrawn };

std::shared_ptr<const Texture2D> ReadPicture(std::vector<std::filesystem::path> stripes,
                                             const LoadContext& context, Decode decode) {
    Texture2D texture{NO_TEXTURE, {}, std::move(stripes)};
    if (context.renderer) {
        texture.id = decode == Decode::Now
                         ? context.renderer->LoadTexture(texture.stripes)
                         : context.renderer->LoadTextureWhenDrawn(texture.stripes);
        // The size is looked up by id, so the texture has to be registered first, even one that is
        // decoded later.
        texture.size = context.renderer->SizeOf(texture.id);
    } else {
        texture.size = ReadStripesSize(texture.stripes);
    }
    return std::make_shared<const Texture2D>(std::move(texture));
}

}  // namespace

std::shared_ptr<const Texture2D> ResourceLoader<Texture2D>::Read(const std::filesystem::path& file,
                                                                 const LoadContext& context) {
    return ReadPicture({file}, context, Decode::Now);
}

std::shared_ptr<const Texture2D> ResourceLoader<Texture2D>::ReadPage(
    std::vector<std::filesystem::path> stripes, const LoadContext& context) {
    return ReadPicture(std::move(stripes), context, Decode::WhenDrawn);
}

std::shared_ptr<const Sprite> ResourceLoader<Sprite>::Read(const std::filesystem::path& file,
                                                           const LoadContext& context) {
    return From(ResourceLoader<Texture2D>::Read(file, context));
}

std::shared_ptr<const Sprite> ResourceLoader<Sprite>::From(
    std::shared_ptr<const Texture2D> texture) {
    const FloatRect whole{0, 0, static_cast<float>(texture->size.width),
                          static_cast<float>(texture->size.height)};
    // Worked out in a statement of its own, because the call below moves the texture and the order
    // in which arguments are evaluated is not fixed. "Icons/Coin.png" gives "Coin".
    std::string name = texture->stripes.empty() ? "" : texture->stripes.front().stem().string();
    return std::make_shared<const Sprite>(
        MakeSprite(std::move(name), std::move(texture), whole, {}, {0.5f, 0.5f}));
}

// Needs a texture that is not null and has a size above zero, since the rectangle is divided by
// it. On a 1024x512 texture the rectangle 256, 128, 64, 32 becomes the uv 0.25, 0.25, 0.0625,
// 0.0625. The rectangle is not checked against the texture; the atlas reader does that before
// calling.
Sprite MakeSprite(std::string name, std::shared_ptr<const Texture2D> texture, const FloatRect& rect,
                  const Borders& border, Point pivot) {
    const float width = static_cast<float>(texture->size.width);
    const float height = static_cast<float>(texture->size.height);
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.frame.texture = texture->id;
    sprite.frame.uv = {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
    sprite.frame.pixelWidth = rect.width;
    sprite.frame.pixelHeight = rect.height;
    sprite.frame.border = border;
    sprite.pivot = pivot;
    // Moved last, as the lines above still read the id and the size through it.
    sprite.texture = std::move(texture);
    return sprite;
}

}  // namespace Engine
