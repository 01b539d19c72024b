#pragma once
// Opening a web page in the player's browser. Only http and https addresses are ever handed on,
// and never through a shell: the address is one argument of xdg-open.
#include <functional>
#include <string>
#include <string_view>

#include "engine/application/Environment.h"

namespace Engine {

// Hands an accepted address to whatever shows it; true when it was handed on. Tests install one
// that records instead of launching a browser.
using UrlOpener = std::function<bool(const std::string& url)>;

// An http or https address (scheme in any letter case) with a host, and no blank or control
// character anywhere.
bool IsOpenableUrl(std::string_view url);

// Starts xdg-open, found on the environment's PATH, with the address as its only argument, and
// does not wait for it: the browser outlives the call and leaves no zombie behind. False when
// xdg-open is not on the PATH or the process could not be started.
bool LaunchXdgOpen(const std::string& url, const Environment& environment);

}  // namespace Engine
