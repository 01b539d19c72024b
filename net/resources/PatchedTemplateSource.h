#pragma once
// The world's template and scene documents with downloads first: a downloaded file for the name,
// or for "Scenes/<name>" a downloaded scene the lookup has opened, before the packaged document.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/templates/TemplateSource.h"

namespace KPlugin::Update {

class ResManager;

class PatchedTemplateSource final : public Engine::TemplateSource {
public:
    PatchedTemplateSource(Engine::Ref<ResManager> manager,
                          std::shared_ptr<const Engine::TemplateSource> packaged)
        : manager_(std::move(manager)), packaged_(std::move(packaged)) {}

    std::optional<std::string> Resolve(std::string_view name) const override;
    std::string Read(const std::string& resolvedPath) const override;

private:
    Engine::Ref<ResManager> manager_;
    std::shared_ptr<const Engine::TemplateSource> packaged_;
};

}  // namespace KPlugin::Update
