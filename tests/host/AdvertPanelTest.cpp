// The desktop host's advert panel and late answers: a played advert stays on screen for its
// seconds and then pays; closing it early skips it; and the settings file takes the two delays.
#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UiTypes.h"
#include "host/AdvertStandIn.h"
#include "tests/client/support/ClientFixture.h"
#include "tests/client/support/PackagedUi.h"

namespace Host {
namespace {

using GameClient::JObject;
using GameClient::JRef;

class AdvertPanelTest : public TestSupport::ClientFixture {
protected:
    AdvertPanelTest() {
        static const bool registered = [] {
            Engine::RegisterEngineTypes();
            Engine::RegisterUiTypes();
            GameClient::RegisterClientTypes();
            return true;
        }();
        (void)registered;
        content.Write("UI/DesktopAdvert.json",
                      TestSupport::SourceFile("content/UI/DesktopAdvert.json"));
        TestSupport::UsePackagedSprites(content.Path());
        client = StartClient();
        host->Settings().advertSeconds = 3;
    }
    ~AdvertPanelTest() override { Engine::SpriteLookup::SetResolver(nullptr); }
    // Starts a video; the answers land in `finished`.
    void PlayVideo() {
        client->Native->ShowVideoAds(
            "", [this](const JRef<JObject>&) { started = true; },
            [this](const JRef<JObject>& answer) {
                finished = answer ? answer->ToString() : std::string("nothing");
            });
    }

    GameClient::Client* client = nullptr;
    bool started = false;
    std::string finished;
};

TEST_F(AdvertPanelTest, APlayedAdvertStaysForItsSecondsThenPays) {
    PlayVideo();
    Step(2);
    EXPECT_TRUE(started);
    ASSERT_NE(AdvertStandIn::Current(), nullptr);
    EXPECT_EQ(AdvertStandIn::Current()->GetNode()->Name(), "DesktopAdvert");
    Step(150);  // 2.5 s
    EXPECT_EQ(finished, "") << "still playing";
    Step(60);
    EXPECT_EQ(finished, R"({"Status":true})");
    EXPECT_EQ(AdvertStandIn::Current(), nullptr) << "the panel is gone";
}

TEST_F(AdvertPanelTest, ClosingThePanelEarlySkipsTheAdvert) {
    PlayVideo();
    Step(30);
    ASSERT_NE(AdvertStandIn::Current(), nullptr);
    Engine::Node* close = AdvertStandIn::Current()->GetNode()->Find(AdvertStandIn::CLOSE_BUTTON);
    ASSERT_NE(close, nullptr);
    close->GetComponent<Engine::Button>()->onClick.Invoke([] { return std::string("close"); });
    Step(2);
    EXPECT_EQ(finished, R"({"Status":false})");
    EXPECT_EQ(AdvertStandIn::Current(), nullptr);
}

TEST_F(AdvertPanelTest, ASkippedOutcomeNeverPaysEvenWhenItPlaysToTheEnd) {
    host->Settings().video = Outcome::Cancel;
    PlayVideo();
    Step(240);
    EXPECT_EQ(finished, R"({"Status":false})");
}

TEST_F(AdvertPanelTest, APanelThatCannotBeDrawnLetsTheAdvertEndUnseen) {
    content.Write("UI/DesktopAdvert.json", R"({"name": "DesktopAdvert", "components": [
        {"type": "Image", "fields": {"sprite": "No_Such_Sprite"}}]})");
    PlayVideo();
    Step(2);
    EXPECT_EQ(finished, R"({"Status":true})") << "the advert still answers";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the advert plays unseen"));
}

TEST_F(AdvertPanelTest, PurchasesAnswerAfterTheirDelay) {
    host->Settings().answerSeconds = 1;
    std::string answer;
    client->Native->Order(*JObject::Parse(R"({"id": 3})"), [&](const JRef<JObject>& object) {
        answer = object ? object->ToString() : "nothing";
    });
    Step(30);
    EXPECT_EQ(answer, "");
    Step(60);
    EXPECT_EQ(answer, R"({"Status":true})");
}

TEST(HostSettingsDelays, TheFileTakesBothDelaysAndRefusesOthers) {
    const HostSettings read =
        HostSettings::FromJson(*JObject::Parse(R"({"answerSeconds": 0.25, "advertSeconds": 4})"));
    EXPECT_EQ(read.answerSeconds, 0.25);
    EXPECT_EQ(read.advertSeconds, 4);
    for (const char* refused :
         {R"({"advertSeconds": -1})", R"({"answerSeconds": "1"})", R"({"advertSeconds": 601})"}) {
        EXPECT_THROW(HostSettings::FromJson(*JObject::Parse(refused)), std::invalid_argument)
            << refused;
    }
    const HostSettings windowed =
        HostSettings::FromJson(*JObject::Parse(R"({"video": "cancel"})"), HostSettings::Windowed());
    EXPECT_GT(windowed.advertSeconds, 0) << "a window's defaults stay where the file is silent";
    EXPECT_EQ(windowed.video, Outcome::Cancel);
    EXPECT_EQ(HostSettings{}.advertSeconds, 0);
}

}  // namespace
}  // namespace Host
