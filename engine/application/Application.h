#pragma once
// What the game asks of the application it runs in: the platform, the system language, the
// device id, opening web pages, and asking to quit. Pause, resume and quit notices come through
// ApplicationEvents, the window size through Screen.
#include <optional>
#include <string>
#include <string_view>

#include "engine/application/ApplicationEvents.h"
#include "engine/application/DeviceId.h"
#include "engine/application/SystemLanguage.h"
#include "engine/application/UrlOpener.h"

namespace Engine {

enum class RuntimePlatform { LinuxDesktop, Android };

// Whether the device has a network to send requests over.
enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Always the Linux desktop when shipped; tests set Android to exercise the rules for it.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    // A desktop always has its loopback network at least; tests take it away to see the game
    // play on without one.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // The override when one is set (by tests or the command line), else the locale variables.
    static SystemLanguage Language();
    static void SetLanguageOverride(std::optional<SystemLanguage> language);

    // Made on first use and kept in the shared stored settings.
    static std::string DeviceUniqueIdentifier();
    // The random source for a device id yet to be made.
    static void SetDeviceIdRandom(RandomBits random);

    // Refuses, with a warning, anything but an http or https address; true when the address was
    // handed to the opener. The opener is xdg-open unless one is set; an empty one restores it.
    static bool OpenURL(std::string_view url);
    static void SetUrlOpener(UrlOpener opener);

    // The frame loop reads this once a frame and ends the game when it is set.
    static void Quit();
    static bool IsQuitRequested();

    static ApplicationEvents& Events() { return ApplicationEvents::Shared(); }

    // Back to the shipped behaviour: desktop with a network, no language override, no quit
    // request, the real opener and random source, and the device id read again from the settings.
    static void Reset();
};

}  // namespace Engine
