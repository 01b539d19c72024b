#pragma once
// The home screen as the launcher opens it, with the switches and gift state a test chose before
// start-up, and the questions the home screen tests ask of it.
#include <stdexcept>
#include <string>
#include <string_view>

#include "client/Client.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/json/JBool.h"
#include "screens/home/MainBoard.h"
#include "screens/tips/CommonTip.h"
#include "tests/screens/support/ScreenFixture.h"

namespace TestSupport {

class HomeScreenFixture : public ScreenFixture {
protected:
    // The native configuration layer the host hands over at start-up.
    void SupportIAP(bool on) {
        host->Settings().config->Set("SupportIAP", KPlugin::Data::Json::JBool::New(on));
    }

    // The new-player pack has been offered and the time-limited gift introduced, so with
    // purchases supported both entries are due.
    static void OfferGifts() {
        KPlugin::SecurePrefs::SetBool("isNewPlayerShowMain", true);
        KPlugin::SecurePrefs::SetBool("isFirstLimitShow", false);
    }

    UI::MainBoard& Board() {
        UI::MainBoard* board = Top<UI::MainBoard>();
        if (!board) throw std::logic_error("the home screen is not on top");
        return *board;
    }

    // Whether the node under the home screen is shown; a missing node fails the test.
    bool Shown(std::string_view path) {
        Engine::Node* node = FindOnTop(path);
        EXPECT_NE(node, nullptr) << "no node \"" << path << "\"";
        return node && node->ActiveInHierarchy();
    }

    // The text of the toast on screen, or "" when none shows.
    static std::string TipText() {
        UI::CommonTip* tip = UI::CommonTip::Ins();
        return tip && tip->GetNode()->ActiveInHierarchy() && tip->Content ? tip->Content->GetText()
                                                                          : std::string();
    }

    GameClient::Client& Game() { return *GameClient::Client::Ins(); }
};

}  // namespace TestSupport
