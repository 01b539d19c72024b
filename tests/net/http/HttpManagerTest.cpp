#include "net/http/HttpManager.h"

#include <gtest/gtest.h>

#include <atomic>

#include "tests/engine/web/LoopbackServer.h"
#include "tests/net/support/FrameLoop.h"

namespace KPlugin::Http {
namespace {

struct Answer {
    std::optional<std::string> error;
    std::string body;
    std::size_t open = 0;  // requests still open while the callback ran
    int frame = 0;
};

class HttpManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Routes().Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            server.Release().WaitOpen();
            res.set_content("late", "text/plain");
        });
        server.Routes().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("name") + "=" + req.get_param_value("score"),
                            "text/plain");
        });
        server.Routes().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(256 * 1024, 'x'), "application/octet-stream");
        });
        server.Start();
    }

    OnHttpResponse Record(std::vector<Answer>& into) {
        return [this, &into](const std::optional<std::string>& error, Engine::WebRequest& www) {
            into.push_back({error, www.Body(), HttpManager::ins().OpenCount(),
                            static_cast<int>(Engine::Time().FrameCount())});
        };
    }

    NetTest::FrameLoop loop;
    Engine::Testing::LoopbackServer server;
};

TEST_F(HttpManagerTest, EachRequestIsAnsweredOnceWithItsErrorOrNone) {
    std::vector<Answer> ok, missing, refused, posted;
    HttpManager::SimpleGet(server.Url("/ok"), Record(ok));
    HttpManager::SimpleGet(server.Url("/missing"), Record(missing));
    HttpManager::SimpleGet(Engine::Testing::RefusedUrl(), Record(refused));
    Engine::WebForm form;
    form.AddField("name", "ann lee");
    form.AddField("score", "12&3");
    HttpManager::SimplePost(server.Url("/echo"), form, Record(posted));

    ASSERT_TRUE(loop.StepUntil([&] { return HttpManager::ins().OpenCount() == 0; }));
    for (int i = 0; i < 5; ++i) loop.world.Step(0.01f);

    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].error, std::nullopt) << "an empty error text is no error";
    EXPECT_EQ(ok[0].body, "hello");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].error, "HTTP/1.1 404 Not Found");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].error && !refused[0].error->empty());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].body, "ann lee=12&3");
}

TEST_F(HttpManagerTest, ARequestStillOpenAtItsTimeOutIsAnsweredTimeOutOnceAndCancelled) {
    std::vector<Answer> answers;
    Engine::WebResult result = Engine::WebResult::InProgress;
    HttpManager::SimpleGet(server.Url("/held"),
                           [&](const std::optional<std::string>& error, Engine::WebRequest& www) {
                               Record(answers)(error, www);
                               result = www.Result();
                           });
    loop.world.Step(10);
    loop.world.Step(9.5f);
    EXPECT_TRUE(answers.empty()) << "19.5 seconds are not 20";

    loop.world.Step(0.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, std::string(HttpManager::TIMEOUT_ERROR));
    EXPECT_EQ(answers[0].open, 0u) << "out of the list before its callback";
    EXPECT_EQ(result, Engine::WebResult::Aborted) << "the transfer is stopped, not left running";

    server.Release().Open();
    for (int i = 0; i < 20; ++i) loop.world.Step(0.05f);
    EXPECT_EQ(answers.size(), 1u) << "never reported again";
}

TEST_F(HttpManagerTest, ATimeOutOfZeroOrLessNeverRunsOut) {
    std::vector<Answer> answers;
    HttpManager::Get(server.Url("/held"), Record(answers), {}, 0);
    HttpManager::Get(server.Url("/held"), Record(answers), {}, -1);
    for (int i = 0; i < 10; ++i) loop.world.Step(100);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(HttpManager::ins().OpenCount(), 2u);

    server.Release().Open();
    ASSERT_TRUE(loop.StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0].body, "late");
}

TEST_F(HttpManagerTest, ARequestStartedByACallbackIsLookedAtInTheSameWalk) {
    std::vector<Answer> first;
    std::vector<int> secondProgressFrames;
    HttpManager::SimpleGet(
        server.Url("/ok"), [&](const std::optional<std::string>& error, Engine::WebRequest& www) {
            Record(first)(error, www);
            HttpManager::SimpleGet(server.Url("/held"), {}, [&](float) {
                secondProgressFrames.push_back(static_cast<int>(Engine::Time().FrameCount()));
            });
        });
    ASSERT_TRUE(loop.StepUntil([&] { return !first.empty(); }));
    ASSERT_FALSE(secondProgressFrames.empty());
    EXPECT_EQ(secondProgressFrames.front(), first[0].frame);
}

TEST_F(HttpManagerTest, ProgressRisesToOneAndRequestsWithoutCallbacksAreDroppedSilently) {
    std::vector<float> progress;
    bool done = false;
    HttpManager::SimpleGet(
        server.Url("/big"),
        [&](const std::optional<std::string>&, Engine::WebRequest&) { done = true; },
        [&](float value) { progress.push_back(value); });
    HttpManager::Get(server.Url("/ok"), {}, {}, 20);
    ASSERT_TRUE(loop.StepUntil([&] { return done && HttpManager::ins().OpenCount() == 0; }));

    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f) << "the frame of the answer reports the whole";
}

TEST_F(HttpManagerTest, TheManagerIsOnePersistentObjectPerWorld) {
    HttpManager& manager = HttpManager::ins();
    EXPECT_EQ(&manager, &HttpManager::ins());
    EXPECT_EQ(manager.GetNode()->Name(), HttpManager::OBJECT_NAME);
    loop.world.UnloadScene();
    loop.world.Step(0.01f);
    EXPECT_EQ(&manager, &HttpManager::ins()) << "scene loads leave it";
}

}  // namespace
}  // namespace KPlugin::Http
