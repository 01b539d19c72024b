#include "engine/resources/Texture2D.h"

#include "engine/render/PngSize.h"
#include "engine/render/Renderer.h"

namespace Engine {

std::shared_ptr<const Texture2D> ResourceLoader<Texture2D>::Read(const std::filesystem::path& file,
                                                                 const LoadContext& context) {
    Texture2D texture{kNoTexture, {}, file};
    if (context.renderer) {
        texture.id = context.renderer->LoadTexture(file);
        texture.size = context.renderer->SizeOf(texture.id);
    } else {
        texture.size = ReadPngSize(file);
    }
    return std::make_shared<const Texture2D>(std::move(texture));
}

std::shared_ptr<const Sprite> ResourceLoader<Sprite>::Read(const std::filesystem::path& file,
                                                           const LoadContext& context) {
    std::shared_ptr<const Texture2D> texture = ResourceLoader<Texture2D>::Read(file, context);
    const FloatRect whole{0, 0, static_cast<float>(texture->size.width), static_cast<float>(texture->size.height)};
    return MakeSprite(file.stem().string(), *texture, whole, {}, {0.5f, 0.5f});
}

std::shared_ptr<const Sprite> MakeSprite(std::string name, const Texture2D& texture, const FloatRect& rect,
                                         const Borders& border, Point pivot) {
    return std::make_shared<const Sprite>(std::move(name), texture.id, texture.size, rect, border,
                                          Vector2{pivot.x, pivot.y});
}

}  // namespace Engine
