#include "client/ResourceText.h"

#include <array>
#include <filesystem>

#include "engine/files/AppFolders.h"
#include "engine/files/WholeFile.h"

namespace GameClient {
namespace {

// The extensions a text resource is packaged with, in the order they are tried.
constexpr std::array<std::string_view, 3> TextExtensions{".json", ".txt", ".bytes"};

}  // namespace

std::optional<std::string> LoadTextResource(std::string_view path) {
    const std::filesystem::path base = Engine::AppFolders::ContentPath() / std::filesystem::path(path);
    for (std::string_view extension : TextExtensions) {
        std::filesystem::path file = base;
        file += extension;
        if (auto text = Engine::ReadWholeFile(file)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> LoadStreamingAsset(std::string_view path) {
    return Engine::ReadWholeFile(Engine::AppFolders::StreamingAssetsPath() / std::filesystem::path(path));
}

}  // namespace GameClient
