#pragma once
// Templates and scenes as resources ("UI/MainBoard", "Prefabs/Ball"): the JSON documents the
// template reader prepares, so one resolved path gives one Template object (screen pools key on
// it). TemplateSource lets the world's template library and scene loader read the same folder.
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/resources/ResourceLoader.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateSource.h"

namespace Engine {

template <>
struct ResourceLoader<Template> {
    static constexpr std::string_view Folder = "";
    static constexpr std::array<std::string_view, 1> Extensions{".json"};
    static std::shared_ptr<const Template> Read(const std::filesystem::path& file,
                                                const LoadContext& context);
};

class Resources;

// Template documents found by the resource layer's rules in its content folder.
class ResourceTemplateSource final : public TemplateSource {
public:
    explicit ResourceTemplateSource(const Resources& resources) : resources_(resources) {}

    std::optional<std::string> Resolve(std::string_view name) const override;
    std::string Read(const std::string& resolvedPath) const override;

private:
    const Resources& resources_;
};

}  // namespace Engine
