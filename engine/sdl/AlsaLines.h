#pragma once
// ALSA writes its complaints straight to standard error: on a machine without a sound card the
// player's terminal would fill with the library's internals ("ALSA lib confmisc.c:855:...")
// before the game says once, in its own words, that it plays silently. While an AlsaLines lives,
// those lines are kept here instead, the last of them for the game to add to its own message.
#include <string>

namespace Engine {

class AlsaLines {
public:
    AlsaLines();
    // Leaves ALSA quiet: the mixer's thread may still call it, and what it would say then (an
    // underrun, a device gone) is nothing the player could act on.
    ~AlsaLines() = default;
    AlsaLines(const AlsaLines&) = delete;
    AlsaLines& operator=(const AlsaLines&) = delete;

    // The last line ALSA wrote since the previous call, without its source position; empty when
    // it wrote none.
    std::string TakeLast();
};

}  // namespace Engine
