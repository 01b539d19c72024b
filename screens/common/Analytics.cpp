/*
 * Forwards each event to the running client's analytics module with an empty second argument;
 * without a client or a module the event is dropped.
 */
#include "screens/common/Analytics.h"

#include "client/Client.h"
#include "platform/AnalytcsModule.h"

namespace UI::Analytics {

void Report(const std::string& eventName, const GameClient::StatParams& parameters) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (client && client->Analytcs) client->Analytcs->Event(eventName, "", parameters);
}

}  // namespace UI::Analytics
