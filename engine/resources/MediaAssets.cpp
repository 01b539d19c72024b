/*
 * Loads fonts and clips as little more than a file path, with a check that the file opens, or for
 * clips a hand-over to the audio backend when there is one.
 */
#include "engine/resources/MediaAssets.h"

#include <fstream>

#include "engine/resources/ResourceError.h"

namespace Engine {

std::shared_ptr<const FontAsset> ResourceLoader<FontAsset>::Read(const std::filesystem::path& file,
                                                                 const LoadContext&) {
    // The text backend opens fonts lazily; an unreadable file is better reported now.
    if (!std::ifstream(file, std::ios::binary))
        throw ResourceError("cannot open font " + file.string());
    return std::make_shared<const FontAsset>(FontAsset{file});
}

std::shared_ptr<const AudioClip> ResourceLoader<AudioClip>::Read(const std::filesystem::path& file,
                                                                 const LoadContext& context) {
    // The id stays at its default unless a backend supplies one.
    AudioClip clip{file, {}};
    if (context.audio) {
        // The backend does its own reading here, so the plain open check is needed only in the
        // other branch.
        clip.id = context.audio->LoadClip(file);
    } else if (!std::ifstream(file, std::ios::binary)) {
        throw ResourceError("cannot open clip " + file.string());
    }
    return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace Engine
