/*
 * Keeps one list of layer names for the process and turns a name into its index there.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{std::string(SortingLayers::DEFAULT)};
    return layers;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // This keeps the list from ever being empty, and Order relies on it: its fallback search must
    // find an entry.
    if (std::find(names.begin(), names.end(), DEFAULT) == names.end())
        names.insert(names.begin(), std::string(DEFAULT));
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

int SortingLayers::Order(std::string_view name) {
    const auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), DEFAULT);
    return static_cast<int>(found - layers.begin());
}

}  // namespace Engine
