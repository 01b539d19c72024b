// The game run headless against the local service with the desktop host showing its advert
// panel: a player earns coins by watching adverts from the pause and the win dialogs, and a
// purchase paid at the service while the game was away is granted at the next start, saved, and
// neither lost nor granted again by the run after. The panel's screenshots, portrait and
// landscape, go to the build's artifacts folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "foundation/json/Json.h"
#include "tests/app/support/ScenarioPlayer.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

using namespace KPlugin::Data::Json;
using namespace TestSupport;

const std::string DEVICE = "advert-scenario";
const std::string PAUSE = "ModMenu/Group/GamePauseDialog/Panel/";
const std::string WIN = "ModMenu/Group/GameWinDialog/Panel/";

std::string DumpTo(const char* what, const std::filesystem::path& file) {
    return R"({"do": "dump", "what": ")" + std::string(what) + R"(", "file": ")" + file.string() +
           R"("},)";
}

class PaidAndWatchedScenarioTest : public ScenarioPlayer {
protected:
    PaidAndWatchedScenarioTest() { std::filesystem::create_directories(artifacts); }

    // The desktop host as a player would set it up for the local service.
    void UseService(const ServiceProcess& service) const {
        folder.Write("data/desktop-host.json",
                     R"({"deviceId": ")" + DEVICE + R"(", "gameCentre": ")" + service.Url() +
                         R"(", "advertSeconds": 2, "answerSeconds": 0.2})");
    }
    // The app id the game showed the service, read from the calls it made.
    std::string AppIdSeenByService() const {
        std::ifstream in(serviceData / "calls.jsonl");
        for (std::string line; std::getline(in, line);) {
            const JRef<JToken> call = JToken::OptParse(line, {});
            if (call && (*call)["P"]["appId"]->IsString())
                return (*call)["P"]["appId"]->OptString();
        }
        return {};
    }

    TempFolder serviceData;
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts" / "advert-stand-in";
};

TEST_F(PaidAndWatchedScenarioTest, AdvertsPayFromBothDialogsAndAPaidOrderSurvivesRestarts) {
    const std::filesystem::path portrait = artifacts / "portrait-540x960.png";
    const std::filesystem::path landscape = artifacts / "landscape-960x540.png";
    std::filesystem::remove(portrait);
    std::filesystem::remove(landscape);
    int start = 0;
    {
        ServiceProcess service(serviceData.Path());
        UseService(service);
        // The pause dialog's video, watched to the end; the cool-down waited out; level 1 won and
        // the win dialog's video watched.
        Play("watch.json", "540x960",
             Wait(1) + DumpTo("save", folder / "start.json") +
                 Tap("ModMenu/Group/MainBoard/Main/BtnPlay") + Wait(1) +
                 Tap("ModMenu/Group/GameBoard/Top/BtnPause") + Wait(1) + Tap(PAUSE + "BtnADs") +
                 Wait(0.5) + DumpTo("screens", folder / "playing.json") + Screenshot(portrait) +
                 Wait(2.5) + Tap(PAUSE + "BtnContinue") + Wait(121) + Move(1, 2) + Wait(2) +
                 Tap(WIN + "BtnADS") + Wait(3) + DumpTo("screens", folder / "after.json"));
        EXPECT_NE(folder.Read("playing.json").find("\"DesktopAdvert\""), std::string::npos)
            << "the panel is on screen while the video plays";
        EXPECT_EQ(folder.Read("after.json").find("\"DesktopAdvert\""), std::string::npos)
            << "and gone when it ended";
        EXPECT_EQ(Coins(), 300 + 100 + 100);
        start = Coins();
    }
    EXPECT_GT(std::filesystem::file_size(portrait), 0u);

    // Two units of the 1,000-coin product were paid at the service while the game was away.
    const std::string appId = AppIdSeenByService();
    serviceData.Write("orders.json", R"({"order-1": {"id": 1, "count": 2, "uid": ")" + DEVICE +
                                         R"(", "udid": ")" + DEVICE + R"(", "appId": ")" + appId +
                                         R"(", "payType": "test", "state": "paid"}})");
    ServiceProcess service(serviceData.Path());
    UseService(service);
    Play("granted.json", "960x540",
         Wait(2) + Tap("ModMenu/Group/MainBoard/Main/BtnPlay") + Wait(1) +
             Tap("ModMenu/Group/GameBoard/Top/BtnPause") + Wait(1) + Tap(PAUSE + "BtnADs") +
             Wait(0.5) + Screenshot(landscape) + Wait(2.5));
    EXPECT_GT(std::filesystem::file_size(landscape), 0u);
    const int granted = Coins();
    EXPECT_GE(granted, start + 2000) << "the paid order is granted and saved at the start";
    EXPECT_NE(serviceData.Read("orders.json").find("consumed"), std::string::npos);

    Play("again.json", "540x960", Wait(2));
    EXPECT_EQ(Coins(), granted) << "the next run neither loses nor grants it again";
}

}  // namespace
