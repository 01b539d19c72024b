#pragma once
// A file address for the engine's web requests, which read downloaded and cached files the same
// way as network ones.
#include <filesystem>
#include <string>

namespace KPlugin::Update {

// "file://" and the absolute path, with every byte other than letters, digits, "-._~/" written
// %XX, so a folder with spaces or "#" in its name still names the file.
std::string FileUrl(const std::filesystem::path& file);

}  // namespace KPlugin::Update
