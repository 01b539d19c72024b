// The daily sign-in and the lucky wheel played through the executable by taps, over two days: a
// new day opens the sign-in by itself, the player signs and spins the wheel once, and the next
// run of the game finds the coins, the day's marks and the turn where they were left. The
// screenshots of both dialogs, portrait and landscape, go to the build's artifacts folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "foundation/json/Json.h"
#include "tests/app/support/ScenarioPlayer.h"

namespace {

using namespace KPlugin::Data::Json;
using namespace TestSupport;

const std::string HOME = "ModMenu/Group/MainBoard/Main/";
const std::string SIGN = "ModMenu/Group/DailySignDialog/Panel/";
const std::string WHEEL = "ModMenu/Group/LuckyTurnDialog/Panel/";

std::string SetClock(const std::string& time) {
    return R"({"do": "setClock", "time": ")" + time + R"("},)";
}
std::string Dump(const char* what, const std::filesystem::path& file,
                 const std::string& node = "") {
    return R"({"do": "dump", "what": ")" + std::string(what) + R"(", )" +
           (node.empty() ? "" : R"("node": ")" + node + R"(", )") + R"("file": ")" + file.string() +
           R"("},)";
}

class SignInAndWheelScenarioTest : public ScenarioPlayer {
protected:
    SignInAndWheelScenarioTest() { std::filesystem::create_directories(artifacts); }

    bool OnScreen(const char* dump, const char* screen) const {
        return folder.Read(dump).find(std::string("\"") + screen + "\"") != std::string::npos;
    }
    bool Active(const char* dump) const {
        return JObject::Parse(folder.Read(dump))->Get("active")->OptBool(false);
    }

    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts" / "sign-in-and-wheel";
};

TEST_F(SignInAndWheelScenarioTest, ANewDayOpensTheSignInThePlayerSignsAndSpinsAndARestartKeepsIt) {
    const std::filesystem::path signPortrait = artifacts / "sign-in-540x960.png";
    const std::filesystem::path wheelPortrait = artifacts / "wheel-540x960.png";
    const std::filesystem::path signLandscape = artifacts / "sign-in-960x540.png";
    const std::filesystem::path wheelLandscape = artifacts / "wheel-960x540.png";
    for (const auto& file : {signPortrait, wheelPortrait, signLandscape, wheelLandscape})
        std::filesystem::remove(file);

    // The first day: the first start opens the sign-in, the player takes day 1.
    Play("day1.json", "540x960",
         SetClock("2026-03-14T09:30:00+08:00") + Wait(2.5) + Tap(SIGN + "BtnSign") + Wait(1));
    const int firstDay = Coins();

    // The next day the sign-in opens by itself again; day 2 is taken, then one turn of the wheel.
    Play("day2.json", "540x960",
         SetClock("2026-03-15T08:00:00+08:00") + Wait(2.5) +
             Dump("screens", folder / "opened.json") + Screenshot(signPortrait) +
             Tap(SIGN + "BtnSign") + Wait(1) +
             Dump("node", folder / "signTip.json", SIGN + "SignTip") + Tap(SIGN + "BtnClose") +
             Wait(0.5) + Tap(HOME + "Left/BtnTurn") + Wait(0.5) + Tap(WHEEL + "BtnAds") + Wait(2) +
             Screenshot(wheelPortrait) + Wait(3) +
             Dump("node", folder / "wheel.json", WHEEL + "Wheel/Circle") +
             Dump("save", folder / "save.json"));
    EXPECT_TRUE(OnScreen("opened.json", "DailySignDialog")) << "a new day opened the sign-in";
    EXPECT_TRUE(Active("signTip.json")) << "signed: the note shows in place of the buttons";
    const JRef<JObject> save = JObject::Parse(folder.Read("save.json"));
    EXPECT_EQ(save->Get("ModDailySign.DayNum")->OptInt(0), 2);
    EXPECT_EQ(save->Get("ModLuckyTurn.TodayTurnTimes")->OptInt(0), 1);
    const float stopped =
        JObject::Parse(folder.Read("wheel.json"))->Get("rotation.2")->OptFloat(-1);
    EXPECT_EQ(std::fmod(stopped, 60.0f), 0) << "the wheel stopped on a slot: " << stopped;
    const int afterTurn = Coins();
    EXPECT_GE(afterTurn, firstDay + 80) << "day 2's coins, and the prize if it was coins";

    // A restart the same day: nothing opens by itself, the coins and the marks are as left.
    Play("again.json", "960x540",
         SetClock("2026-03-15T09:00:00+08:00") + Wait(2.5) +
             Dump("screens", folder / "restart.json") +
             Dump("node", folder / "signDot.json", HOME + "Left/BtnSign/Dot/RedDot") +
             Dump("node", folder / "turnDot.json", HOME + "Left/BtnTurn/Dot/RedDot") +
             Tap(HOME + "Left/BtnSign") + Wait(1) + Screenshot(signLandscape) +
             Tap(SIGN + "BtnClose") + Wait(0.5) + Tap(HOME + "Left/BtnTurn") + Wait(1) +
             Screenshot(wheelLandscape));
    EXPECT_FALSE(OnScreen("restart.json", "DailySignDialog"));
    EXPECT_EQ(Coins(), afterTurn);
    EXPECT_FALSE(Active("signDot.json")) << "today's sign-in is done";
    EXPECT_TRUE(Active("turnDot.json")) << "four turns are left today";
    for (const auto& file : {signPortrait, wheelPortrait, signLandscape, wheelLandscape})
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

}  // namespace
