#pragma once
// Sprites by name, for the places that only know a name: templates and scripts setting an image's
// sprite field, and dumps reading it back. By default a name is a packaged picture loaded through
// the process's resources ("Icon/Coin"); a layer that knows more (atlas entries, downloaded
// pictures) installs its own resolver.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/resources/Texture2D.h"

namespace Engine {

class SpriteLookup {
public:
    using Resolver = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;

    // Null goes back to the packaged pictures.
    static void SetResolver(Resolver resolver);
    // The named sprite; an empty name gives none. Throws std::invalid_argument for a name that
    // resolves to nothing, so a template with a wrong sprite name fails with that name.
    static std::shared_ptr<const Sprite> Find(std::string_view name);
};

}  // namespace Engine
