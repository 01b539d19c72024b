#pragma once
// A headless game logging in with the real local account service: the client of HeadlessClient
// with the engine's services hooked into its world (so requests run), gamecentre-service on a
// free loopback port with a folder of its own, and recording stand-ins for the account screens
// and the tip widget.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/Tips.h"
#include "engine/application/ServiceHooks.h"
#include "platform/account/AccountScreens.h"
#include "platform/account/ZVPassLogin.h"
#include "tests/client/support/ClientFixture.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace TestSupport {

using GameClient::ZVPassLogin;
using GameClient::ZVPassUIType;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

struct RecordedScreens final : GameClient::IAccountScreens {
    struct Opened {
        std::string appId;
        bool withHandler;
        ZVPassUIType page;
    };
    void ShowAccount(const std::string& appId, GameClient::NativeHandler onLogin,
                     ZVPassUIType page) override {
        accounts.push_back({appId, static_cast<bool>(onLogin), page});
    }
    void ShowQRCode(const std::string& address) override { codes.push_back(address); }
    void ShowWaiting() override { ++waits; }
    void HideWaiting() override { ++hides; }

    std::vector<Opened> accounts;
    std::vector<std::string> codes;
    int waits = 0;
    int hides = 0;
};

// What a handler was called with, and how often.
struct LoginResult {
    int calls = 0;
    JRef<JObject> login;

    GameClient::NativeHandler Handler() {
        return [this](const JRef<JObject>& answer) {
            ++calls;
            login = answer;
        };
    }
};

class AccountFixture : public ClientFixture {
protected:
    AccountFixture() : service(serviceFolder.Path()) {
        ZVPassLogin::Reset();
        ZVPassLogin::SetServiceURL(service.Url());
        ZVPassLogin::SetWebURL("https://web.example/");
        GameClient::AccountScreens::Install(&screens);
        GameClient::SetTipPresenter([this](const std::string& text) { tips.push_back(text); });
    }
    ~AccountFixture() override {
        GameClient::SetTipPresenter(nullptr);
        GameClient::AccountScreens::Install(nullptr);
        ZVPassLogin::SetServiceURL({});
        ZVPassLogin::SetWebURL({});
        ZVPassLogin::Reset();
        hooks.reset();
    }

    // A client running with diagnostic logging on, as a test build would.
    GameClient::Client* StartLoggingClient() {
        GameClient::Client* client = CreateClient();
        client->Config.Log = true;
        for (int i = 0; i < 10 && !client->Inited; ++i) Step();
        EXPECT_TRUE(client->Inited) << "start-up did not finish";
        return client;
    }

    // Short frames until the condition holds; false after ten seconds of wall time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world->Step(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Steps until the handler has been called.
    void Await(const LoginResult& result) {
        ASSERT_TRUE(StepUntil([&] { return result.calls > 0; })) << "no answer came";
    }

    // A later run of the game with the same disk and service.
    void RelaunchGame() {
        hooks.reset();
        Relaunch();
        ZVPassLogin::Reset();
        hooks = std::make_unique<Engine::ServiceHooks>(*world);
    }

    // A registered account whose credentials this run now keeps.
    void RegisterAccount(const std::string& username, const std::string& password) {
        LoginResult result;
        ZVPassLogin::Register(username, password, result.Handler());
        Await(result);
        ASSERT_TRUE(result.login) << "registration refused";
    }

    bool LogHolds(const std::string& text) const {
        for (const auto& line : log.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    TempFolder serviceFolder;
    ServiceProcess service;
    std::unique_ptr<Engine::ServiceHooks> hooks = std::make_unique<Engine::ServiceHooks>(*world);
    RecordedScreens screens;
    std::vector<std::string> tips;
};

}  // namespace TestSupport
