#pragma once
// What the client configuration needs of the game-centre client: its remote configuration as it
// arrives (the server layer) and the two addresses it publishes. The game-centre client sits in
// the platform layer above the client, so it implements this and installs itself at start-up;
// without one installed, the server layer stays empty and the addresses keep their values.
#include <functional>
#include <memory>
#include <string>

#include "foundation/json/JObject.h"

namespace GameClient {

class GameCentreLink {
public:
    using ConfigHandler =
        std::function<void(const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject>&)>;
    using Token = int;

    virtual ~GameCentreLink() = default;

    // The update-check and feedback page addresses, as the service last named them.
    virtual std::string CheckUpdateURL() const = 0;
    virtual std::string FeedbackURL() const = 0;
    // `handler` gets every remote configuration that arrives from now on, until unsubscribed.
    virtual Token SubscribeConfig(ConfigHandler handler) = 0;
    virtual void UnsubscribeConfig(Token token) = 0;

    // The installed link, or null. Installing replaces the previous one and returns it.
    static std::shared_ptr<GameCentreLink> Install(std::shared_ptr<GameCentreLink> link);
    static std::shared_ptr<GameCentreLink> Installed();
};

}  // namespace GameClient
