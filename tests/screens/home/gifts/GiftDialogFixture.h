#pragma once
// The home screen with purchases on, its catalogue served by the real local service and paid
// through the desktop host, for the dialogs that sell VIP status, gift packs and no adverts.
#include <stdexcept>
#include <string>

#include "platform/IAPModule.h"
#include "platform/gamecenter/KGameCenter.h"
#include "screens/tips/WaitingDialog.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/screens/home/support/HomeScreenFixture.h"
#include "tests/service/support/ServiceProcess.h"

namespace TestSupport {

class GiftDialogFixture : public HomeScreenFixture {
protected:
    GiftDialogFixture() {
        KPlugin::KGameCenter::KGameCenter::SetBaseURL(service.Url());
        host->Settings().gameCentre = service.Url();
        SupportIAP(true);
    }
    ~GiftDialogFixture() override { KPlugin::KGameCenter::KGameCenter::SetBaseURL({}); }

    // Replaces the service's catalogue (a JSON array of orders); call before OpenHome.
    void Catalogue(const std::string& products) { serviceFolder.Write("products.json", products); }

    // The home screen on top, its catalogue loaded.
    void OpenHome() {
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        ASSERT_TRUE(StepUntil([this] { return !Game().IAP->Products.empty(); }))
            << "no product list";
        while (!Top<UI::MainBoard>() && TopScreen()) {
            Menu().Back(false);
            Step();
        }
        ASSERT_NE(Top<UI::MainBoard>(), nullptr);
    }

    // Opens dialog T on top of the stack; throws when it did not open.
    template <typename T>
    T& Open() {
        T::Show();
        Step();
        T* dialog = Top<T>();
        if (!dialog) throw std::logic_error("the dialog did not open");
        return *dialog;
    }

    // Taps `path` under the top screen and waits until the answer has been handled: the waiting
    // indicator came and went. False when it never came, or never went.
    bool TapAndAwait(std::string_view path) {
        TapOnTop(path);
        if (!Top<UI::WaitingDialog>()) return false;
        const bool answered = StepUntil([this] { return !Top<UI::WaitingDialog>(); });
        Step();
        return answered;
    }

    // Groups on the stack's top page: the home screen alone is 1.
    std::size_t Depth() { return Menu().Pages().empty() ? 0 : Menu().Pages().back().Groups.size(); }

    TempFolder serviceFolder;
    ServiceProcess service{serviceFolder.Path()};
};

}  // namespace TestSupport
