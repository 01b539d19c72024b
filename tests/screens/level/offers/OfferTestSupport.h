#pragma once
// The level the offers are tested on, with the purse and the last toast at hand.
#include <string>
#include <string_view>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "game/manager/GameManager.h"
#include "screens/tips/CommonTip.h"
#include "tests/screens/support/ScreenFixture.h"

namespace TestSupport {

class OfferFixture : public ScreenFixture {
protected:
    // Level 5: past the tutorials, with free bottles and hint arrows.
    static constexpr int LEVEL = 5;

    void SetUp() override {
        OpenMenu();
        board = &BuildLevel(LEVEL);
        Step();
    }

    GameClient::GameModule& Purse() { return *GameClient::Client::Ins()->Game; }
    int Bottles() const { return static_cast<int>(board->bottlesList.size()); }
    // The toast shown last, or empty.
    static std::string LastTip() {
        UI::CommonTip* tip = UI::CommonTip::Ins();
        return tip && tip->Content ? tip->Content->GetText() : std::string();
    }
    static std::string Text(std::string_view key) { return KPlugin::Localization::LocalizedUtil::T(key); }

    Game::GameManager* board = nullptr;
};

}  // namespace TestSupport
