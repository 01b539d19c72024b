#pragma once
// The game-centre client as the client configuration sees it (client/GameCentreLink.h): the
// remote configuration from every upload answer feeds the server layer, and the update-check and
// feedback addresses are the client's.
#include "client/GameCentreLink.h"

namespace KPlugin::KGameCenter {

class KGameCenterLink final : public GameClient::GameCentreLink {
public:
    std::string CheckUpdateURL() const override;
    std::string FeedbackURL() const override;
    Token SubscribeConfig(ConfigHandler handler) override;
    void UnsubscribeConfig(Token token) override;

    // Installs a link for the run, before the client is made.
    static void Install();
};

}  // namespace KPlugin::KGameCenter
