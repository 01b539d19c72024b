// The client's configuration follows the game-centre client through its link: remote
// configuration into the server layer, and the two addresses copied on every update.
#include "client/GameCentreLink.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "client/Client.h"
#include "tests/client/support/ClientFixture.h"

namespace GameClient {
namespace {

// The game-centre side as the test plays it: it names its addresses and delivers configurations.
class TestGameCentre final : public GameCentreLink {
public:
    std::string CheckUpdateURL() const override { return checkUpdate; }
    std::string FeedbackURL() const override { return feedback; }
    Token SubscribeConfig(ConfigHandler handler) override {
        handlers.emplace(++lastToken, std::move(handler));
        return lastToken;
    }
    void UnsubscribeConfig(Token token) override { handlers.erase(token); }

    void Deliver(std::string_view json) {
        const auto config = JObject::Parse(json);
        for (const auto& [token, handler] : handlers) handler(config);
    }

    std::string checkUpdate;
    std::string feedback;
    std::map<Token, ConfigHandler> handlers;
    Token lastToken = 0;
};

class GameCentreLinkTest : public TestSupport::ClientFixture {
protected:
    GameCentreLinkTest() { previous = GameCentreLink::Install(centre); }
    ~GameCentreLinkTest() override { GameCentreLink::Install(previous); }

    std::shared_ptr<TestGameCentre> centre = std::make_shared<TestGameCentre>();
    std::shared_ptr<GameCentreLink> previous;
};

TEST_F(GameCentreLinkTest, RemoteConfigurationFillsTheServerLayerAndTheAddressesFollow) {
    Client* client = StartClient();
    int changes = 0;
    client->Config.OnChange = [&] { ++changes; };
    centre->checkUpdate = "https://centre.example/update?app=7";
    centre->feedback = "https://centre.example/feedback";

    centre->Deliver(R"({"is_time": 30, "SupportScan": true})");
    EXPECT_EQ(client->Config.is_time, 30);
    EXPECT_TRUE(client->Config.SupportScan);
    EXPECT_EQ(client->Config.CheckUpdateURL, "https://centre.example/update?app=7");
    EXPECT_EQ(client->Config.FeedbackURL, "https://centre.example/feedback");
    EXPECT_EQ(changes, 1);

    // The third layer still wins over the server layer.
    client->Config.UpdateThirdConfig(JObject::Parse(R"({"is_time": 60})"));
    centre->Deliver(R"({"is_time": 45})");
    EXPECT_EQ(client->Config.is_time, 60);
}

TEST_F(GameCentreLinkTest, ADestroyedClientNoLongerListens) {
    Client* client = StartClient();
    EXPECT_EQ(centre->handlers.size(), 1u);
    client->Destroy();
    Step();
    EXPECT_TRUE(centre->handlers.empty());
    centre->Deliver(R"({"is_time": 30})");
}

TEST(GameCentreLinkAbsentTest, WithoutALinkTheAddressesKeepTheirValues) {
    ClientConfig config;
    config.CheckUpdateURL = "kept";
    config.UpdateServerConfig(JObject::Parse(R"({"is_time": 30})"));
    EXPECT_EQ(config.is_time, 30);
    EXPECT_EQ(config.CheckUpdateURL, "kept");
}

}  // namespace
}  // namespace GameClient
