#pragma once
// The screens' analytics events, sent through the client's analytics module while a client runs.
#include <string>

#include "platform/NativeHost.h"

namespace UI::Analytics {

void Report(const std::string& eventName, const GameClient::NativeMap& parameters);

}  // namespace UI::Analytics
