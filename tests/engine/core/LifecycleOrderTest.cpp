// The order of lifecycle callbacks, which screens and modules depend on.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/support/Recorder.h"

namespace {

using Engine::Node;
using EngineTest::Journal;
using EngineTest::Recorder;
using Lines = std::vector<std::string>;

// Runs a table of small scenarios and compares the callbacks that recorders write into a journal
// with an expected list. Every case gets a fresh stage holding the journal, a world and a root
// node. The case's setup runs first, its lines are normally thrown away, then the act runs and the
// journal is taken and compared in full. An extra, missing or reordered callback therefore fails
// the case.
struct Stage {
    Journal journal;  // outlives the world, which still writes to it as it ends
    // The world has to be created before the root below, since Node::Create is not told which
    // world to use. It is held by pointer so that a case can end it while the journal is still
    // there to read.
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Node* root = Node::Create("Root");

    // Fixed steps only show up in the case that asks for them.
    Stage() { world->Time().SetFixedDeltaTime(1.0f); }

    // Attaches a recorder whose journal lines start with the given name, such as "A.Update".
    // Attaching to an active node writes lines at once.
    Recorder* Add(Node* node, const std::string& name) {
        return node->AddComponent<Recorder>(journal, name);
    }
};

// One scenario. Both steps get the stage as an argument, so the shared table holds no state from a
// run.
struct OrderCase {
    const char* name;
    // Sets the stage up; the journal is cleared afterwards unless `fromSetup` is set.
    std::function<void(Stage&)> setup;
    std::function<void(Stage&)> act;
    Lines expected;
    // Set when the callbacks of interest already happen while the stage is being set up; the lines
    // of both steps are then compared together.
    bool fromSetup = false;
};

const OrderCase ORDER_CASES[] = {
    {"attach to an active node creates and enables at once",
     [](Stage&) {},
     [](Stage& s) { s.Add(s.root, "A"); },
     {"A.OnCreated", "A.OnEnabled"}},
    {"the first frame starts before updating, then late update and end of frame",
     [](Stage& s) { s.Add(s.root, "A"); },
     [](Stage& s) {
         // Two frames show that Start comes once only. At 0.01 each they stay far below the
         // stage's fixed delta of 1, so no FixedUpdate appears.
         s.world->Step(0.01f);
         s.world->Step(0.01f);
     },
     {"A.Start", "A.Update", "A.LateUpdate", "A.OnEndOfFrame", "A.Update", "A.LateUpdate",
      "A.OnEndOfFrame"}},
    {"each phase runs across all behaviours before the next, in creation order",
     [](Stage& s) {
         s.Add(s.root, "A");
         // The child is created after the root's recorder, so B follows A within every phase.
         s.Add(Node::Create("Child", s.root), "B");
     },
     [](Stage& s) { s.world->Step(0.01f); },
     {"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
      "A.OnEndOfFrame", "B.OnEndOfFrame"}},
    {"fixed steps run after start and before update, one per fixed delta",
     [](Stage& s) {
         // A frame of 0.05 holds two whole fixed steps of 0.02, with 0.01 left over, which is why
         // two FixedUpdate lines are expected.
         s.world->Time().SetFixedDeltaTime(0.02f);
         s.Add(s.root, "A");
     },
     [](Stage& s) { s.world->Step(0.05f); },
     {"A.Start", "A.FixedUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnEndOfFrame"}},
    {"attach to an inactive node waits for activation",
     [](Stage& s) { s.root->SetActive(false); },
     [](Stage& s) {
         s.Add(s.root, "A");
         // The marker splits the journal: nothing may stand before it, which proves that attaching
         // alone sent no callback.
         s.journal.lines.push_back("--");
         s.root->SetActive(true);
     },
     {"--", "A.OnCreated", "A.OnEnabled"}},
    {"activating a tree creates all of it before enabling any of it",
     [](Stage& s) {
         s.root->SetActive(false);
         s.Add(s.root, "A");
         s.Add(Node::Create("Child", s.root), "B");
     },
     [](Stage& s) { s.root->SetActive(true); },
     {"A.OnCreated", "B.OnCreated", "A.OnEnabled", "B.OnEnabled"}},
    {"deactivating and reactivating pairs disabled with enabled, no second creation",
     [](Stage& s) { s.Add(Node::Create("Child", s.root), "B"); },
     [](Stage& s) {
         s.root->SetActive(false);
         // Repeating the same state must not send a second OnDisabled.
         s.root->SetActive(false);
         s.root->SetActive(true);
     },
     {"B.OnDisabled", "B.OnEnabled"}},
    {"a child that is inactive itself stays untouched when its parent toggles",
     [](Stage& s) {
         Node* child = Node::Create("Child", s.root);
         s.Add(child, "B");
         // B's creation, enabling and disabling all happen during setup and are cleared, so the
         // expected list is empty.
         child->SetActive(false);
     },
     [](Stage& s) {
         s.root->SetActive(false);
         s.root->SetActive(true);
     },
     {}},
    {"a disabled behaviour is created but neither enabled nor started",
     [](Stage& s) { s.Add(s.root, "A")->SetEnabled(false); },
     [](Stage& s) { s.world->Step(0.01f); },
     {"A.OnCreated", "A.OnEnabled", "A.OnDisabled"},
     true},
    {"enabling later starts it on the next frame",
     [](Stage& s) {
         s.root->SetActive(false);
         // Disabled while the root is inactive, so the activation on the next line creates A
         // without enabling it.
         s.Add(s.root, "A")->SetEnabled(false);
         s.root->SetActive(true);
     },
     [](Stage& s) {
         // A frame passes while A is disabled. Start must not be used up here, as it is expected
         // after the enabling that follows.
         s.world->Step(0.01f);
         s.root->GetComponent<Recorder>()->SetEnabled(true);
         s.world->Step(0.01f);
     },
     {"A.OnEnabled", "A.Start", "A.Update", "A.LateUpdate", "A.OnEndOfFrame"}},
    {"destroy disables at once and sends destroyed at the end of the frame",
     [](Stage& s) { s.Add(s.root, "A"); },
     [](Stage& s) {
         Engine::Destroy(s.root);
         // Separates what Destroy does at once from what waits for the frame. After the marker
         // only OnDestroyed may come, so A gets no Update or LateUpdate.
         s.journal.lines.push_back("--");
         s.world->Step(0.01f);
     },
     {"A.OnDisabled", "--", "A.OnDestroyed"}},
    {"destroying from an update lets the frame finish without the destroyed one",
     [](Stage& s) {
         s.Add(s.root, "A");
         s.Add(Node::Create("Child", s.root), "B");
         // Runs the first frame during setup, so that the Start lines are cleared with the rest.
         s.world->Step(0.01f);
     },
     [](Stage& s) {
         // The hook runs inside A's callback, after its line is written, so B is destroyed between
         // A's update and its own. B then gets no Update in that frame, and its OnDestroyed comes
         // after A's OnEndOfFrame.
         s.root->GetComponent<Recorder>()->inside = [&s](const std::string& callback) {
             if (callback == "Update") Engine::Destroy(s.root->Find("Child"));
         };
         s.world->Step(0.01f);
     },
     {"A.Update", "B.OnDisabled", "A.LateUpdate", "A.OnEndOfFrame", "B.OnDestroyed"}},
    {"a behaviour that was never active is destroyed without callbacks",
     [](Stage& s) {
         // A is attached while inactive and so never receives OnCreated; OnDestroyed is left out
         // to match.
         s.root->SetActive(false);
         s.Add(s.root, "A");
     },
     [](Stage& s) {
         Engine::Destroy(s.root);
         s.world->Step(0.01f);
     },
     {}},
    {"a behaviour created during update joins from the next frame's start",
     [](Stage& s) {
         s.Add(s.root, "A");
         s.world->Step(0.01f);
     },
     [](Stage& s) {
         s.root->GetComponent<Recorder>()->inside = [&s](const std::string& callback) {
             // The check for an existing "Late" node keeps the second frame's Update from creating
             // another one.
             if (callback == "Update" && !s.root->FindChild("Late"))
                 s.Add(Node::Create("Late", s.root), "L");
         };
         s.world->Step(0.01f);
         s.world->Step(0.01f);
     },
     {"A.Update", "L.OnCreated", "L.OnEnabled", "A.LateUpdate", "A.OnEndOfFrame", "L.Start",
      "A.Update", "L.Update", "A.LateUpdate", "L.LateUpdate", "A.OnEndOfFrame", "L.OnEndOfFrame"}},
    {"application messages reach created behaviours, active or not",
     [](Stage& s) {
         s.Add(s.root, "A");
         Node* hidden = Node::Create("Hidden", s.root);
         s.Add(hidden, "B");
         // B was created before it was hidden and still receives the messages. C below is attached
         // to a node that is already inactive, is never created, and receives none.
         hidden->SetActive(false);
         Node* never = Node::Create("Never", s.root);
         never->SetActive(false);
         s.Add(never, "C");
     },
     [](Stage& s) {
         s.world->SendApplicationPause();
         s.world->SendApplicationResume();
         s.world->SendApplicationQuit();
     },
     {"A.OnApplicationPause", "B.OnApplicationPause", "A.OnApplicationResume",
      "B.OnApplicationResume", "A.OnApplicationQuit", "B.OnApplicationQuit"}},
    {"moving under an inactive parent disables, moving back enables",
     [](Stage& s) {
         Node::Create("Shelf")->SetActive(false);
         s.Add(s.root, "A");
     },
     [](Stage& s) {
         // The shelf is inactive, so the lookup must ask for inactive nodes or it would return
         // null, and the root would just stay a root.
         s.root->SetParent(s.world->FindNode("Shelf", true));
         s.root->SetParent(nullptr);
     },
     {"A.OnDisabled", "A.OnEnabled"}},
    {"the world's end disables and destroys everything left",
     [](Stage& s) { s.Add(s.root, "A"); },
     [](Stage& s) { s.world.reset(); },
     {"A.OnDisabled", "A.OnDestroyed"}},
};

// GoogleTest finds this overload by argument lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class LifecycleOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(LifecycleOrder, CallbacksComeInTheirFixedOrder) {
    Stage stage;
    GetParam().setup(stage);
    // Taking the lines also empties the journal, so the result is dropped here on purpose.
    if (!GetParam().fromSetup) stage.journal.Take();
    GetParam().act(stage);
    EXPECT_EQ(stage.journal.Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, testing::ValuesIn(ORDER_CASES),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores in test
                             // names, so each other character becomes an underscore: "the world's
                             // end" turns into "the_world_s_end". Two cases must not end up with
                             // the same name after this.
                             std::string name;
                             // The cast matters because std::isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (const char* c = test.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
