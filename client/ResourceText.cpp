#include "client/ResourceText.h"

#include <array>
#include <filesystem>

#include "engine/files/AppFolders.h"
#include "foundation/files/FileRead.h"

namespace GameClient {
namespace {

// The extensions a text resource is packaged with, in the order they are tried.
constexpr std::array<std::string_view, 3> TextExtensions{".json", ".txt", ".bytes"};

// A resource that is not there is an ordinary answer here, not a failure.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return KPlugin::Files::ReadFileText(file);
}

}  // namespace

std::optional<std::string> LoadTextResource(std::string_view path) {
    const std::filesystem::path base =
        Engine::AppFolders::ContentPath() / std::filesystem::path(path);
    for (std::string_view extension : TextExtensions) {
        std::filesystem::path file = base;
        file += extension;
        if (auto text = ReadIfPresent(file)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> LoadStreamingAsset(std::string_view path) {
    return ReadIfPresent(Engine::AppFolders::StreamingAssetsPath() / std::filesystem::path(path));
}

}  // namespace GameClient
