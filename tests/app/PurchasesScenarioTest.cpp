// The game run headless against the local service through the desktop host: a player breaks a
// full piggy bank from the level screen and buys the VIP week from the home screen, and after a
// restart the purse, the emptied bank and the VIP flag are as they were left and nothing is sold
// twice. The VIP dialog's screenshots, portrait and landscape, go to the build's artifacts folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/json/Json.h"
#include "screens/home/gifts/VIPDialog.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

using namespace KPlugin::Data::Json;
using namespace TestSupport;

const std::string HOME = "ModMenu/Group/MainBoard/Main/";
const std::string VIP = "ModMenu/Group/VIPDialog/Content/";
const std::string WAITING = "ModMenu/Group/WaitingDialog";
const std::string TIP = "ModTip/CommonTip/Content";
const std::string SCAN = "ModMenu/Group/ScanRewardDialog";
const std::string PIGGY = "ModMenu/Group/PiggyBankDialog/Content/";
constexpr int START_COINS = 300;
// Enough in the bank for it to be broken; filling it by play would take some sixty bottles.
constexpr int BANK = 1200;

class PurchasesScenarioTest : public ::testing::Test {
protected:
    PurchasesScenarioTest() {
        std::filesystem::create_directories(artifacts);
        data.Folder().Write("desktop-host.json",
                            R"({"deviceId": "purchases", "gameCentre": ")" + service.Url() +
                                R"(", "answerSeconds": 1, "Config": {"SupportIAP": true}})");
        KPlugin::SecurePrefs::SetInt("AddBankMoneyNum", BANK);
        Engine::StoredSettings::Shared().Save();
        Engine::StoredSettings::CloseShared();
    }

    // What the game left in its stored settings.
    static int Coins() { return Engine::StoredSettings::Shared().GetInt("GoldNum", -1); }
    static int Bank() { return KPlugin::SecurePrefs::GetInt("AddBankMoneyNum", -1); }
    static bool Vip() { return KPlugin::SecurePrefs::GetBool("IsVip", false); }
    static void Reread() { Engine::StoredSettings::CloseShared(); }

    void Play(const std::string& name, const std::string& window, const std::string& steps) const {
        folder.Write(name, Script(steps));
        const GameResult result =
            RunGame({"--headless", "--window", window, "--data-dir", data.Folder().Path().string(),
                     "--lang", "en", "--seed", "5", "--script", (folder / name).string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    // A dumped node's text, and whether it is shown.
    std::string TextOf(const std::string& dump) const {
        const JRef<JToken> node = JToken::Parse(folder.Read(dump));
        for (const JRef<JToken>& component : *(*node)["components"]->GetArray())
            if ((*component)["type"]->OptString() == "Text")
                return (*component)["fields"]["text"]->OptString();
        return {};
    }
    bool ActiveOf(const std::string& dump) const {
        return (*JToken::Parse(folder.Read(dump)))["activeInHierarchy"]->OptBool(false);
    }
    // The service's orders: how many, and how many the game was told of.
    int Orders(const char* state = nullptr) const {
        const JRef<JObject> orders =
            JObject::OptParse(serviceData.Read("orders.json"), JObject::New());
        int count = 0;
        for (const std::string& id : orders->Keys())
            count += !state || (*orders)[id]["state"]->OptString() == state;
        return count;
    }

    TempFolder folder;
    ScopedDataFolder data;
    TempFolder serviceData;
    ServiceProcess service{serviceData.Path()};
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts" / "gift-dialogs";
};

TEST_F(PurchasesScenarioTest, ABrokenPiggyBankAndTheVipWeekOutliveARestart) {
    const std::filesystem::path portrait = artifacts / "vip-portrait-540x960.png";
    const std::filesystem::path landscape = artifacts / "vip-landscape-960x540.png";
    std::filesystem::remove(portrait);
    std::filesystem::remove(landscape);

    // The host answers the scan after a while of wall time, by which the catalogue the VIP and
    // bank buttons need has come from the service.
    Play("buy.json", "540x960",
         Wait(2) + Tap(HOME + "Left/BtnScan") + WaitShown(SCAN, 10) + Tap(SCAN + "/Content/BtnOk") +
             Wait(0.5) + DumpNode(HOME + "Right/BtnRemoveAds", folder / "ads-before.json") +
             Tap(HOME + "Right/BtnVip") + Wait(1) + Screenshot(portrait) + Tap(VIP + "BtnWeek") +
             Wait(0.1) + WaitGone(WAITING, 10) + Wait(0.1) + DumpNode(TIP, folder / "tip.json") +
             DumpScreens(folder / "bought.json") +
             DumpNode(HOME + "Right/BtnRemoveAds", folder / "ads-after.json") +
             Tap(HOME + "BtnPlay") + Wait(1) + Tap("ModMenu/Group/GameBoard/Top/BtnBank") +
             Wait(1) + Tap(PIGGY + "Go1/BuyBtn_1") + Wait(0.1) + WaitGone(WAITING, 10) + Wait(0.1) +
             DumpScreens(folder / "broken.json"));
    EXPECT_TRUE(ActiveOf("ads-before.json")) << "adverts can still be removed";
    EXPECT_EQ(TextOf("tip.json"), "Purchase successful!");
    EXPECT_EQ(folder.Read("bought.json").find("\"VIPDialog\""), std::string::npos)
        << "the dialog closed after the purchase";
    EXPECT_FALSE(ActiveOf("ads-after.json")) << "a VIP player sees no adverts to remove";
    EXPECT_EQ(folder.Read("broken.json").find("\"PiggyBankDialog\""), std::string::npos)
        << "the bank closed once it was broken";
    EXPECT_EQ(Orders("consumed"), 2);
    EXPECT_GT(std::filesystem::file_size(portrait), 0u);
    Reread();
    const int coins = Coins();
    EXPECT_GE(coins, START_COINS + BANK) << "the bank's coins went to the purse";
    EXPECT_EQ(Bank(), 0);
    EXPECT_TRUE(Vip());

    Play("again.json", "960x540",
         Wait(2) + DumpNode(HOME + "Right/BtnRemoveAds", folder / "ads-restart.json") +
             Tap(HOME + "Right/BtnVip") + Wait(1) + Screenshot(landscape) + Tap(VIP + "BtnWeek") +
             Wait(0.2) + DumpNode(TIP, folder / "tip-again.json") +
             DumpScreens(folder / "again.json"));
    EXPECT_FALSE(ActiveOf("ads-restart.json")) << "still VIP after the restart";
    EXPECT_EQ(TextOf("tip-again.json"), UI::VIPDialog::ALREADY_VIP_TIP);
    EXPECT_NE(folder.Read("again.json").find("\"VIPDialog\""), std::string::npos);
    EXPECT_EQ(Orders(), 2) << "nothing was bought twice";
    EXPECT_GT(std::filesystem::file_size(landscape), 0u);
    Reread();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Bank(), 0);
    EXPECT_TRUE(Vip());
}

}  // namespace
