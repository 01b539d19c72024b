// Showing objects by a named question asked of a behaviour when they are created.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/widgets/ShowByFunc.h"
#include "screens/widgets/WidgetTypes.h"

namespace {

// Stands for a screen behaviour that answers questions about the player.
class Questions final : public Engine::Behaviour {
public:
    // The five handlers differ in what the widget must cope with: a plain, a const and a static
    // method that return bool, then an int and a void one that it must refuse.
    bool Yes() { return true; }
    bool No() const { return false; }
    static bool StaticYes() { return true; }
    int Count() { return 3; }
    void Nothing() {}
};

void RegisterQuestions() {
    // The static local runs the registration once per process, however many cases call this
    // function, so Questions is not registered a second time.
    static const bool registered = [] {
        UI::RegisterWidgetTypes();
        Engine::TypeRegistry::Register<Questions>("Questions")
            .Handler("Yes", &Questions::Yes)
            .Handler("No", &Questions::No)
            .Handler("StaticYes", &Questions::StaticYes)
            .Handler("Count", &Questions::Count)
            .Handler("Nothing", &Questions::Nothing);
        return true;
    }();
    (void)registered;
}

// One question, the wanted answer in show, and the result. With withTargets false the widget acts
// on its own node instead of A and B.
struct ShowCase {
    const char* name;
    const char* func;
    bool show;
    bool withTargets;
    bool expectVisible;
    // When set, the test looks for this text in the log and does not read expectVisible.
    const char* expectedError;  // nullptr: no error, visibility as expected
};

void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class ShowByFuncCases : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowByFuncCases, VisibilityFollowsTheAnswer) {
    RegisterQuestions();
    const ShowCase& c = GetParam();
    Engine::World world;
    Engine::LogRecorder log;
    Engine::Node* questions = Engine::Node::Create("Board");
    auto* asked = questions->AddComponent<Questions>();
    Engine::Node* targetA = Engine::Node::Create("A");
    Engine::Node* targetB = Engine::Node::Create("B");
    // A starts active and B inactive, so whichever way the answer goes, one of them has to change,
    // and a failed question can be seen to change neither.
    targetB->SetActive(false);

    // Made inactive so the fields are set before it is created, as a template does.
    Engine::Node* holder = Engine::Node::Create("Holder");
    // The widget asks its question as it becomes active, so the fields set below must be in place
    // before holder is activated.
    holder->SetActive(false);
    Engine::Node* own = Engine::Node::Create("Icon", holder);
    auto* show = own->AddComponent<UI::ShowByFunc>();
    show->InvokeTarget = asked;
    show->FuncName = c.func;
    show->Show = c.show;
    if (c.withTargets) show->Targets = {targetA, targetB};
    holder->SetActive(true);

    if (c.expectedError) {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.expectedError)) << c.expectedError;
        // A question that cannot be answered leaves everything as it was: own and A still active,
        // B still inactive.
        EXPECT_TRUE(own->ActiveSelf());
        EXPECT_TRUE(targetA->ActiveSelf());
        EXPECT_FALSE(targetB->ActiveSelf());
        return;
    }
    // A question that is answered must not log anything, so a stray warning also fails the case.
    EXPECT_TRUE(log.Lines().empty());
    if (c.withTargets) {
        EXPECT_EQ(targetA->ActiveSelf(), c.expectVisible);
        EXPECT_EQ(targetB->ActiveSelf(), c.expectVisible);
        EXPECT_TRUE(own->ActiveSelf())
            << "the behaviour's own object is left alone when it has targets";
    } else {
        EXPECT_EQ(own->ActiveSelf(), c.expectVisible);
    }
}

// Nodes are visible when the answer equals show. Yes with show true and No with show false both
// give visible; No with true and Yes with false both give hidden. An int is not read as a truth
// value: Count returns 3, yet it is reported as an error and the node stays as it was. The three
// error cases carry expectVisible false only to fill the field.
INSTANTIATE_TEST_SUITE_P(
    ShowByFunc, ShowByFuncCases,
    ::testing::Values(ShowCase{"TrueShownWhenShowIsTrue", "Yes", true, true, true, nullptr},
                      ShowCase{"FalseHiddenWhenShowIsTrue", "No", true, true, false, nullptr},
                      ShowCase{"FalseShownWhenShowIsFalse", "No", false, true, true, nullptr},
                      ShowCase{"TrueHiddenWhenShowIsFalse", "Yes", false, true, false, nullptr},
                      ShowCase{"StaticOperation", "StaticYes", true, true, true, nullptr},
                      ShowCase{"OwnObjectWithoutTargets", "No", true, false, false, nullptr},
                      ShowCase{"MissingOperation", "IsVip", true, true, false,
                               "ShowByFunc: Questions.IsVip not found!"},
                      ShowCase{"NumberIsNoAnswer", "Count", true, false, false,
                               "ShowByFunc: Questions.Count should return bool!"},
                      ShowCase{"NothingIsNoAnswer", "Nothing", true, true, false,
                               "ShowByFunc: Questions.Nothing should return bool!"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
