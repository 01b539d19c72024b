#pragma once
// The screens' analytics events, reported to the host through the client's analytics module while
// a client runs.
#include <string>

#include "platform/analytics/StatValue.h"

namespace UI::Analytics {

void Report(const std::string& eventName, const GameClient::StatParams& parameters);

}  // namespace UI::Analytics
