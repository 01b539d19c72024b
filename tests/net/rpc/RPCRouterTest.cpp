// Handlers of server calls by action, and handlers whose owners are gone.
#include "net/rpc/RPCRouter.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "net/rpc/RPCNotice.h"

namespace KPlugin::RPC {
namespace {

TEST(RPCRouterTest, ActionsMustBeModuleDotMethod) {
    RPCRouter router;
    int called = 0;
    router.Register("Shop.Buy", [&](const RPCReq&) { ++called; });
    for (std::string_view action : {"Shop", "Shop.Buy.Now", ""}) {
        try {
            router.Register(action, [](const RPCReq&) {});
            // Reached only if Register accepted the bad action; the expected path leaves through
            // the catch. No dot, two dots and an empty text are all refused.
            ADD_FAILURE() << action;
        } catch (const std::invalid_argument& failure) {
            EXPECT_STREQ(failure.what(), "RPC action should be Module.Method");
        }
        // Register throws on a malformed action, but Get just answers with an empty handler, the
        // same as for an unknown one.
        EXPECT_FALSE(router.Get(action)) << action;
    }
    ASSERT_TRUE(router.Get("Shop.Buy"));
    router.Get("Shop.Buy")(RPCReq{});
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(router.Get("Shop.Sell"));
    EXPECT_FALSE(router.Get("Bank.Buy"));

    // Module and method given apart name the same entry as "Shop.Buy". The count goes from 1 to
    // 11; had the old handler run as well, it would be 12.
    router.Register("Shop", "Buy", [&](const RPCReq&) { called += 10; });
    router.Get("Shop.Buy")(RPCReq{});
    EXPECT_EQ(called, 11) << "a second registration replaces the first";
    router.Remove("Shop", "Buy");
    EXPECT_FALSE(router.Get("Shop.Buy"));
}

// Sample owner that offers one member function and one static one. Register reads the list from
// RPCInvokes and puts the module name in front, giving "Shop.Buy" and "Shop.Version".
struct Shop {
    static std::vector<RPCInvokeAttribute<Shop>> RPCInvokes() {
        return {{"Buy", &Shop::Buy}, {"Version", &Shop::Version}};
    }
    void Buy(const RPCReq&) { ++bought; }
    static void Version(const RPCReq& call) { call.RetSuccess({}); }
    int bought = 0;
};

TEST(RPCRouterTest, AnObjectsOperationsAreHeldOnlyWhileItLives) {
    RPCRouter router;
    auto shop = std::make_shared<Shop>();
    router.Register("Shop", shop);
    router.Get("Shop.Buy")(RPCReq{});
    EXPECT_EQ(shop->bought, 1);
    EXPECT_EQ(shop.use_count(), 1) << "the router does not keep the object alive";

    // This was the only owner, so the object dies here. Get then gives an empty handler for the
    // member function, which callers must test before calling.
    shop.reset();
    EXPECT_FALSE(router.Get("Shop.Buy"));
    EXPECT_TRUE(router.Get("Shop.Version")) << "a static operation needs no object";
}

// The same kind of owner as an engine component: its life is bound to its node and the router sees
// it through a Ref, not a shared_ptr.
struct Counter final : Engine::Behaviour {
    static std::vector<RPCInvokeAttribute<Counter>> RPCInvokes() {
        return {{"Add", &Counter::Add}};
    }
    void Add(const RPCReq&) { ++count; }
    int count = 0;
};

TEST(RPCRouterTest, ABehavioursOperationsGoWithIt) {
    // Made before the node, which is created without naming a world.
    Engine::World world;
    auto* counter = Engine::Node::Create("Counter")->AddComponent<Counter>();
    RPCRouter router;
    router.Register("Counter", Engine::Ref<Counter>(counter));
    RPCNotice<> notice("OnTest");
    int heard = 0;
    notice.Add(Engine::Ref<Counter>(counter), [&] { ++heard; });
    router.Get("Counter.Add")(RPCReq{});
    notice();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(heard, 1);

    // No frame is run after this, so the router and the notice must treat the owner as gone at
    // once. The test does not read the counter again.
    Engine::Destroy(counter->GetNode());
    EXPECT_FALSE(router.Get("Counter.Add"));
    // Called before Count() is checked, to show that the handler is skipped and its entry removed.
    notice();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(notice.Count(), 0u) << "handlers of gone owners are dropped";
}

TEST(RPCRouterTest, NoticeHandlersAreRemovedByTokenAndAFailingOneIsContained) {
    Engine::LogRecorder log;
    RPCNotice<const std::string&> notice("OnServerKill");
    std::vector<std::string> heard;
    // Add returns the token that Remove takes later; the other two handlers stay for both calls.
    auto first = notice.Add([&](const std::string& why) { heard.push_back("1:" + why); });
    notice.Add([](const std::string&) { throw std::runtime_error("listener broke"); });
    notice.Add([&](const std::string& why) { heard.push_back("3:" + why); });
    // The second handler throws, yet the third still hears "bye" and the exception does not reach
    // this caller. After the first is removed, "again" adds only "3:again".
    notice("bye");
    notice.Remove(first);
    notice("again");
    EXPECT_EQ(heard, (std::vector<std::string>{"1:bye", "3:bye", "3:again"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "listener broke"));
}

}  // namespace
}  // namespace KPlugin::RPC
