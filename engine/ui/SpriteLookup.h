#pragma once
// Sprites by name, for the places that only know a name: templates and scripts setting an image's
// sprite field, and dumps reading it back. The resource layer installs the resolver (atlas
// entries, packaged and downloaded pictures).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteLookup {
public:
    using Resolver = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;

    static void SetResolver(Resolver resolver);
    // The named sprite; an empty name gives none. Throws std::invalid_argument for a name that
    // no resolver knows, so a template with a wrong sprite name fails with that name.
    static std::shared_ptr<const Sprite> Find(std::string_view name);
};

}  // namespace Engine
