#pragma once
// A running game against the real local service: the headless client with the desktop host on
// the bridge, the engine's web requests polled each frame, and gamecentre-service on a free
// loopback port with a folder of its own. The host plays the store and tells the service about
// payments, as the desktop build does.
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/application/ServiceHooks.h"
#include "foundation/json/JArray.h"
#include "platform/IAPModule.h"
#include "platform/gamecenter/KGameCenter.h"
#include "tests/client/support/ClientFixture.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace TestSupport {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

class PurchaseFixture : public ClientFixture {
protected:
    PurchaseFixture() {
        KPlugin::KGameCenter::KGameCenter::SetBaseURL(service.Url());
        host->Settings().gameCentre = service.Url();
    }
    ~PurchaseFixture() override {
        hooks.reset();
        KPlugin::KGameCenter::KGameCenter::SetBaseURL({});
    }

    // Short frames until the condition holds; false after ten seconds of wall time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The client started, its product list arrived and the pay results of the start were asked.
    GameClient::Client* StartShop() {
        GameClient::Client* client = StartClient();
        EXPECT_TRUE(StepUntil([client] { return !client->IAP->Products.empty(); }))
            << "no product list";
        EXPECT_TRUE(StepUntil([this] { return CallsOf("Order.GetPayResult") >= 1; }));
        StepFor(0.2);
        return client;
    }

    // Frames through `seconds` of wall time, for answers that should not come.
    void StepFor(double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            Step(1, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // A later run on the same disk and service.
    void RelaunchWithService() {
        hooks.reset();
        Relaunch();
        KPlugin::KGameCenter::KGameCenter::SetBaseURL(service.Url());
        hooks = std::make_unique<Engine::ServiceHooks>(*world);
    }

    // How many calls of `method` the service received.
    int CallsOf(const std::string& method) const {
        std::ifstream in(serviceFolder / "methods.txt");
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line == method;
        return count;
    }

    TempFolder serviceFolder;
    ServiceProcess service{serviceFolder.Path()};
    std::unique_ptr<Engine::ServiceHooks> hooks = std::make_unique<Engine::ServiceHooks>(*world);
};

}  // namespace TestSupport
