/*
 * Sends each name to the installed resolver, or to the shared resources when there is none.
 */
#include "engine/ui/SpriteLookup.h"

#include <stdexcept>
#include <string>

#include "engine/resources/Resources.h"

namespace Engine {
namespace {

SpriteLookup::Resolver& Installed() {
    // An empty std::function tests false, which is how Find knows to use the resources.
    static SpriteLookup::Resolver resolver;
    return resolver;
}

}  // namespace

void SpriteLookup::SetResolver(Resolver resolver) { Installed() = std::move(resolver); }

std::shared_ptr<const Sprite> SpriteLookup::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    std::shared_ptr<const Sprite> sprite =
        Installed() ? Installed()(name) : Resources::Shared().Load<Sprite>(name);
    if (!sprite) throw std::invalid_argument("no sprite named \"" + std::string(name) + "\"");
    return sprite;
}

}  // namespace Engine
