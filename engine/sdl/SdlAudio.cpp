/*
 * Plays music and sound effects through SDL2_mixer, from clips that are registered by path and
 * decoded later. LoadClip only checks that the file is there and hands out an id; PlayEffect
 * decodes a chunk on first use and keeps it in the clip, while PlayMusic opens its file again on
 * each call. A flag shared by the whole process admits one open device at a time, and OpenAudio
 * turns a failed start into the silent backend.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int EFFECT_CHANNELS = 16;
bool deviceOpen = false;

// The clamp matters at both ends: 1.7 becomes 128 like 1.0, and a negative level becomes 0, since
// Mix_Volume takes a negative number as a query and sets nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio() : audio_(SDL_INIT_AUDIO) {
    if (deviceOpen) throw AudioError("the sound device is already open");
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string reason = Mix_GetError();
        if (const std::string alsa = alsa_.TakeLast(); !alsa.empty())
            reason += " (ALSA: " + alsa + ")";
        // A constructor that throws gets no destructor call, so the mixer's libraries are closed
        // here; the members still clean up after themselves.
        Mix_Quit();
        throw AudioError("cannot open the sound device: " + reason);
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    deviceOpen = true;
}

SdlAudio::~SdlAudio() {
    StopMusic();
    // Channels are halted first because they may still be mixing the chunks freed next.
    Mix_HaltChannel(-1);
    for (auto& [id, clip] : clips_) Mix_FreeChunk(clip.effect);
    Mix_CloseAudio();
    Mix_Quit();
    deviceOpen = false;
}

ClipId SdlAudio::LoadClip(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw AudioError("no audio clip at " + file.string());
    ClipId id{nextId_++};
    clips_[id.value] = {file};
    return id;
}

SdlAudio::Clip& SdlAudio::Find(ClipId clip) {
    auto it = clips_.find(clip.value);
    if (it == clips_.end()) throw AudioError("unknown audio clip " + std::to_string(clip.value));
    return it->second;
}

void SdlAudio::UnloadClip(ClipId clip) {
    auto it = clips_.find(clip.value);
    if (it == clips_.end()) return;
    if (musicClip_ == clip) StopMusic();
    if (it->second.effect) {
        // A chunk must not be freed while a channel still mixes it.
        for (int channel = 0; channel < EFFECT_CHANNELS; ++channel) {
            if (Mix_GetChunk(channel) == it->second.effect) Mix_HaltChannel(channel);
        }
        Mix_FreeChunk(it->second.effect);
    }
    clips_.erase(it);
}

void SdlAudio::PlayMusic(ClipId clip, bool loop) {
    const Clip& source = Find(clip);
    // Loaded before the current music stops, so a file that fails to open throws and leaves the
    // old music playing.
    Mix_Music* music = Mix_LoadMUS(source.file.c_str());
    if (!music)
        throw AudioError("cannot play music " + source.file.string() + ": " + Mix_GetError());
    StopMusic();
    music_ = music;
    musicClip_ = clip;
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        Log::Warning("audio: cannot start music " + source.file.string() + ": " + Mix_GetError());
    }
}

void SdlAudio::StopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicClip_ = {};
}

void SdlAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

bool SdlAudio::MusicPlaying() const { return music_ && Mix_PlayingMusic(); }

void SdlAudio::PlayEffect(ClipId clip, float volume) {
    Clip& source = Find(clip);
    if (!source.effect) {
        source.effect = Mix_LoadWAV(source.file.c_str());
        if (!source.effect)
            throw AudioError("cannot decode " + source.file.string() + ": " + Mix_GetError());
    }
    // Checked after decoding, so a broken file throws even when played at volume 0.
    if (volume <= 0) return;
    // Choose the channel first, so the effect starts at its own volume rather than the last one's.
    int channel = Mix_GroupAvailable(-1);
    // With all 16 channels busy, the effect that has played longest gives way to the new one.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, source.effect, 0);
}

std::unique_ptr<AudioBackend> OpenAudio() {
    try {
        return std::make_unique<SdlAudio>();
    } catch (const std::exception& error) {
        Log::Warning(std::string("audio: ") + error.what() + "; playing silently");
        return std::make_unique<NullAudio>();
    }
}

}  // namespace Engine
