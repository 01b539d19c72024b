/*
 * Forwards the client configuration's address and handler calls to KGameCenter, and keeps no state
 * of its own in the link.
 */
#include "platform/gamecenter/KGameCenterLink.h"

#include <memory>

#include "platform/gamecenter/KGameCenter.h"

namespace KPlugin::KGameCenter {

std::string KGameCenterLink::CheckUpdateURL() const { return KGameCenter::CheckUpdateURL(); }

std::string KGameCenterLink::FeedbackURL() const { return KGameCenter::FeedBackURL(); }

KGameCenterLink::Token KGameCenterLink::SubscribeConfig(ConfigHandler handler) {
    // KGameCenter's own handler id, cast to the link's type, so UnsubscribeConfig can hand it back
    // as it is.
    return static_cast<Token>(KGameCenter::OnConfigInited(std::move(handler)));
}

void KGameCenterLink::UnsubscribeConfig(Token token) { KGameCenter::RemoveConfigHandler(token); }

void KGameCenterLink::Install() {
    GameClient::GameCentreLink::Install(std::make_shared<KGameCenterLink>());
}

}  // namespace KPlugin::KGameCenter
