#pragma once
// Where template and scene documents come from. The resource layer supplies its own source (one
// that prefers downloaded files); FolderTemplateSource reads a packaged content folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // The path that `name` (such as "UI/GameBoard") resolves to, or none when there is no such
    // document. Two names with one resolved path are one template.
    virtual std::optional<std::string> Resolve(std::string_view name) const = 0;
    // The document's text; throws TemplateError when it cannot be read.
    virtual std::string Read(const std::string& resolvedPath) const = 0;
};

// "<folder>/<name>.json". Names that would leave the folder ("..", absolute paths) resolve to
// nothing.
class FolderTemplateSource final : public TemplateSource {
public:
    explicit FolderTemplateSource(std::filesystem::path folder);

    std::optional<std::string> Resolve(std::string_view name) const override;
    std::string Read(const std::string& resolvedPath) const override;

private:
    std::filesystem::path folder_;
};

}  // namespace Engine
