/*
 * Describes AudioSource to the type registry, pairing each property name with its getter and
 * setter.
 */
#include "engine/audio/AudioTypes.h"

#include <mutex>

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes() {
    static std::once_flag once;
    // Later calls do nothing, and a call made from another thread meanwhile waits until the
    // registration is complete.
    std::call_once(once, [] {
        TypeRegistry::Register<AudioSource>("AudioSource")
            .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
            .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
            .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
            .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
            .Property("mute", &AudioSource::Mute, &AudioSource::SetMute);
    });
}

}  // namespace Engine
