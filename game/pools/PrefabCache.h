#pragma once
// Templates by resource name, each loaded once (downloaded patches first) and kept for the rest
// of the run.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/Template.h"

namespace Game {

class PrefabCache {
public:
    // The cached template, or the resource of that name loaded and cached. A name that names no
    // template raises std::runtime_error.
    std::shared_ptr<const Engine::Template> Get(std::string_view name);
    std::size_t Size() const { return prefabs_.size(); }

private:
    std::map<std::string, std::shared_ptr<const Engine::Template>, std::less<>> prefabs_;
};

}  // namespace Game
