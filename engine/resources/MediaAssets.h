#pragma once
// Fonts and sound clips: files the text and audio backends open themselves. A font is a TrueType
// or OpenType file ("Fonts/Arial"); a clip ("Audio/click") is handed to the audio backend when
// there is one, so a missing or undecodable clip fails at load rather than at its first play.
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/resources/ResourceLoader.h"

namespace Engine {

struct FontAsset {
    std::filesystem::path file;
};

// Clips are not unloaded when dropped: the audio backend owns them and must outlive them.
struct AudioClip {
    std::filesystem::path file;
    ClipId id;  // none without an audio backend
};

template <>
struct ResourceLoader<FontAsset> {
    static constexpr std::string_view Folder = "";
    static constexpr std::array<std::string_view, 2> Extensions{".ttf", ".otf"};
    static std::shared_ptr<const FontAsset> Read(const std::filesystem::path& file,
                                                 const LoadContext& context);
};

template <>
struct ResourceLoader<AudioClip> {
    static constexpr std::string_view Folder = "";
    static constexpr std::array<std::string_view, 3> Extensions{".wav", ".ogg", ".mp3"};
    static std::shared_ptr<const AudioClip> Read(const std::filesystem::path& file,
                                                 const LoadContext& context);
};

}  // namespace Engine
