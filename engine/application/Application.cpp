/*
 * Keeps the application's settings, hooks and quit flag in one process-wide state that the static
 * methods read and change. Platform and network are plain stored values, while the language and
 * device id are worked out when asked for. The random source and the URL opener are replaceable
 * functions, and clearing either brings back the real one. Reset swaps in a fresh state, so a
 * field added to it with a default is reset too.
 */
#include "engine/application/Application.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/settings/StoredSettings.h"

namespace Engine {
namespace {

std::uint64_t SystemRandomBits() {
    static std::random_device device;
    // Joins two 32-bit draws, the first in the upper half. The cast must come before the shift,
    // since shifting a 32-bit value by 32 is undefined.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

bool OpenWithXdgOpen(const std::string& url) { return LaunchXdgOpen(url, Environment::Process()); }

// A refused address may hold line breaks meant to forge log lines; they are shown as "?".
std::string Printable(std::string_view text) {
    std::string shown(text);
    // Compared as unsigned char: where char is signed, UTF-8 bytes from 0x80 up would be negative
    // and turn into "?" too. Only control characters are replaced, so "a", line break, "b" becomes
    // "a?b".
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::LinuxDesktop;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<SystemLanguage> language;
    std::string deviceId;
    RandomBits random = SystemRandomBits;
    UrlOpener opener = OpenWithXdgOpen;
    bool quitRequested = false;
};

ApplicationState& State() {
    // Built on first use, so it is ready even when called while other statics are being
    // initialised.
    static ApplicationState state;
    return state;
}

}  // namespace

RuntimePlatform Application::Platform() { return State().platform; }

void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

NetworkReachability Application::InternetReachability() { return State().reachability; }

void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

SystemLanguage Application::Language() {
    const ApplicationState& state = State();
    // Without an override the locale variables are examined on each call; nothing is cached.
    return state.language ? *state.language : DetectSystemLanguage(Environment::Process());
}

void Application::SetLanguageOverride(std::optional<SystemLanguage> language) {
    State().language = language;
}

std::string Application::DeviceUniqueIdentifier() {
    ApplicationState& state = State();
    // An empty id means it has not been fetched since the start or the last Reset. Later calls
    // return the kept copy, so a random source set after the first call has no effect on it.
    if (state.deviceId.empty())
        state.deviceId = LoadOrCreateDeviceId(StoredSettings::Shared(), state.random);
    return state.deviceId;
}

void Application::SetDeviceIdRandom(RandomBits random) {
    // An empty source is replaced here, so the state never holds a function that cannot be called.
    State().random = random ? std::move(random) : SystemRandomBits;
}

bool Application::OpenURL(std::string_view url) {
    // Checked before the opener is reached, so a replaced opener also sees only addresses that
    // pass.
    if (!IsOpenableUrl(url)) {
        Log::Warning("[Application] not opening \"" + Printable(url) +
                     "\": only http and https addresses are opened");
        return false;
    }
    // On failure the address is logged up to its first "?"; without one, find gives npos and
    // substr keeps the whole address.
    if (State().opener(std::string(url))) return true;
    // Without its query: an address may carry a login token there.
    Log::Warning("[Application] could not open \"" + std::string(url.substr(0, url.find('?'))) +
                 "\"");
    return false;
}

void Application::SetUrlOpener(UrlOpener opener) {
    State().opener = opener ? std::move(opener) : OpenWithXdgOpen;
}

// Only raises a flag, so the caller carries on; the flag stays up until Reset.
void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested; }

void Application::Reset() { State() = ApplicationState{}; }

}  // namespace Engine
