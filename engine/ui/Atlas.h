#pragma once
// The named sprite collection screens take their icons from ("UI": the ball and bottle skins, the
// prop and coin icons). It is loaded like any resource, UResources::Load<Engine::Atlas>("UI"),
// from the packed sprite sheet of that name.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceLoader.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Texture2D.h"

namespace Engine {

class Atlas {
public:
    // `Sprites` and `SpriteNames` in the same order. A null sprite is logged ("null sprite for "
    // and its name) and left out; of two sprites with one name the first is kept.
    Atlas(std::vector<std::shared_ptr<const Sprite>> sprites, std::vector<std::string> names,
          std::shared_ptr<const Engine::SpriteAtlas> packed = nullptr);
    // Every sprite of the packed sheet, in its index order.
    explicit Atlas(std::shared_ptr<const Engine::SpriteAtlas> packed);

    // The sprite of that name, or null (without a message: screens ask for optional icons).
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;

    const std::vector<std::shared_ptr<const Sprite>> Sprites;
    const std::vector<std::string> SpriteNames;
    const std::shared_ptr<const Engine::SpriteAtlas> SpriteAtlas;

private:
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> Dics;
};

template <>
struct ResourceLoader<Atlas> {
    static constexpr std::string_view Folder = ResourceLoader<SpriteAtlas>::Folder;
    static constexpr std::array<std::string_view, 1> Extensions =
        ResourceLoader<SpriteAtlas>::Extensions;
    static std::shared_ptr<const Atlas> Read(const std::filesystem::path& index,
                                             const LoadContext& context);
};

}  // namespace Engine
