// The addresses the client builds: a method's path, the update check and the feedback page.
#include <gtest/gtest.h>

#include "foundation/wire/GameCentreCall.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "tests/platform/gamecenter/GameCenterFixture.h"

namespace TestSupport {
namespace {

// Supplies a game configuration whose ids contain a space, "&", "=" and "#", then checks the
// addresses KGameCenter builds from it. The fixture resets the static KGameCenter state before and
// after each test and marks the network as away, so building addresses is all that happens.
struct AccountConfig final : KPlugin::KGameCenter::KGameConfig {
    std::string AppID() const override { return "ball sort"; }
    std::string UDID() const override { return "id&x=1#top"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "12.0"; }
    JRef<JObject> DeviceInfo() const override { return JObject::New(); }
};

class GameCenterAddressTest : public ::testing::Test {
protected:
    GameCenterAddressTest() {
        KGameCenter::Reset();
        KGameCenter::SetBaseURL("https://kgame.example/");
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    }
    ~GameCenterAddressTest() override {
        KGameCenter::Reset();
        KGameCenter::SetBaseURL({});
        Engine::Application::Reset();
    }
    ScopedDataFolder data;
    Engine::World world;
};

TEST_F(GameCenterAddressTest, AMethodIsPostedUnderItsLowerCasedDottedPath) {
    EXPECT_EQ(KPlugin::Wire::MethodPath("Report.Upload"), "/api/report/upload");
    EXPECT_EQ(KPlugin::Wire::MethodPath("Order.CreateOrder"), "/api/order/createorder");
    // The base address here ends in a slash, yet the result has just one before "api".
    EXPECT_EQ(KGameCenter::CheckUpdateURL(), "https://kgame.example/api/update/check");
}

TEST_F(GameCenterAddressTest, FeedbackValuesAreEscapedSoNoIdChangesTheAddress) {
    // Before Init there is no appId or udid to add, and the uid is empty.
    EXPECT_EQ(KGameCenter::FeedBackURL(), "https://kgame.example/feedback?uid=");
    KGameCenter::Init(std::make_shared<AccountConfig>());
    KGameCenter::SetAccount("ann lee&co", "Ann");
    // A space becomes "+", and "&", "=" and "#" become %26, %3D and %23. Left as they are, "&x=1"
    // would read as another parameter and "#top" would cut the address short.
    EXPECT_EQ(
        KGameCenter::FeedBackURL(),
        "https://kgame.example/feedback?appId=ball+sort&udid=id%26x%3D1%23top&uid=ann+lee%26co");
}

}  // namespace
}  // namespace TestSupport
