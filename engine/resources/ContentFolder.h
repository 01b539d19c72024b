#pragma once
// Finds a resource file in a folder by the name the game uses, without extension ("Data",
// "UI/MainBoard", "Audio/click"): each kind of resource says which subfolder it lives in and which
// extensions it may carry, tried in order.
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

struct ResourceKind {
    std::string_view folder;                       // "" or a subfolder such as "keys"
    std::span<const std::string_view> extensions;  // ".json", ".png", ...
};

// The name as a path inside a folder, or nothing when it would leave the folder (empty, absolute,
// a ".." step): resource names reach us from patches too, so they are never trusted to stay put.
std::optional<std::filesystem::path> SafeResourcePath(std::string_view name);

class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // The first existing regular file for the name, or nothing.
    std::optional<std::filesystem::path> Find(std::string_view name,
                                              const ResourceKind& kind) const;

private:
    std::filesystem::path root_;
};

}  // namespace Engine
