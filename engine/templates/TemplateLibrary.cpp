#include "engine/templates/TemplateLibrary.h"

#include "engine/templates/TemplateReader.h"

namespace Engine {

std::shared_ptr<const Template> TemplateLibrary::Load(std::string_view name) {
    if (!source_) return nullptr;
    const std::optional<std::string> path = source_->Resolve(name);
    if (!path) return nullptr;
    if (auto cached = cache_.find(*path); cached != cache_.end()) return cached->second;
    auto loaded = std::make_shared<const Template>(ReadTemplate(source_->Read(*path), *path));
    cache_.emplace(*path, loaded);
    return loaded;
}

}  // namespace Engine
