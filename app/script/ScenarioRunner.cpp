#include "app/script/ScenarioRunner.h"

#include <chrono>
#include <thread>

#include <fstream>
#include <ostream>

#include "app/script/ScreenStackDump.h"
#include "client/Client.h"
#include "client/SaveDocument.h"
#include "engine/application/Application.h"
#include "engine/reflection/NodeDump.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/json/Json.h"
#include "foundation/save/CacheFile.h"
#include "foundation/time/FixedOffsetZone.h"

namespace App::Script {
namespace {

using namespace KPlugin::Data::Json;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

JRef<JObject> RootList(const std::vector<Engine::Node*>& roots) {
    JRef<JArray> list = JArray::New();
    for (const Engine::Node* root : roots) {
        JRef<JObject> entry = JObject::New();
        entry->Set("name", JToken::Create(root->Name()));
        entry->Set("active", JToken::Create(root->ActiveSelf()));
        list->Add(entry);
    }
    JRef<JObject> wrapper = JObject::New();
    wrapper->Set("roots", list);
    return wrapper;
}

// The document as the game would write it now: the client's modules flushed first when it runs.
std::string SaveDocumentText() {
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();
    const std::optional<std::string> text = CacheFile::Read(GameClient::SAVE_FILE);
    if (!text) return "{}";
    const JRef<JObject> document = JObject::OptParse(*text, JRef<JObject>());
    return document ? document->ToFormatString() : *text;
}

}  // namespace

// The wall clock a scenario sets: it stands at the given time when set and moves on with the
// world's unscaled time, so timers and daily rules run as they would, and every run of the same
// headless scenario sees the same times.
class ScenarioRunner::RunningClock final : public KPlugin::Time::WallClock {
public:
    RunningClock(const SetClock& set, const Engine::Clock& clock)
        : start_(set.time),
          zone_(set.utcOffset),
          clock_(clock),
          startSeconds_(clock.UnscaledTime()) {}

    KPlugin::Time::UtcMilliseconds Now() const override {
        const double elapsed = clock_.UnscaledTime() - startSeconds_;
        return start_ + std::chrono::milliseconds(static_cast<std::int64_t>(elapsed * 1000.0));
    }
    const KPlugin::Time::TimeZone& LocalZone() const override { return zone_; }

private:
    KPlugin::Time::UtcMilliseconds start_;
    KPlugin::Time::FixedOffsetZone zone_;
    const Engine::Clock& clock_;
    double startSeconds_;
};

ScenarioRunner::ScenarioRunner(std::vector<Step> steps, ScenarioContext& context)
    : steps_(std::move(steps)), context_(context) {}

ScenarioRunner::~ScenarioRunner() {
    if (clockInstalled_) KPlugin::Time::WallClock::Install(previousClock_);
}

void ScenarioRunner::BeforeFrame() {
    while (!Failed() && !Finished()) {
        const Step& step = steps_[next_];
        if (!stepStarted_) {
            stepStarted_ = true;
            startFrame_ = context_.World().Time().FrameCount();
            startTime_ = context_.World().Time().UnscaledTime();
        }
        bool done = false;
        try {
            done = Run(step);
        } catch (const std::exception& e) {
            failure_ = DescribeFailure(step, e.what());
            Engine::Application::Quit();
            return;
        }
        if (!done) return;
        stepStarted_ = false;
        ++next_;
    }
}

bool ScenarioRunner::Run(const Step& step) {
    return std::visit(
        Overloaded{
            [this](const Wait& wait) { return RunWait(wait); },
            [this](const TapNode& tap) { return RunTapNode(tap), true; },
            [this](const TapPoint& tap) { return RunTapPoint(tap); },
            [this](const TypeText& typing) { return RunTypeText(typing); },
            [this](const KeyChange& key) {
                context_.Feed(Engine::KeyEvent{key.key, key.down, false});
                return true;
            },
            [this](const SetClock& clock) { return RunSetClock(clock), true; },
            [this](const Screenshot& shot) { return context_.SaveScreenshot(shot.file), true; },
            [this](const Dump& dump) { return RunDump(dump), true; },
            [](const Quit&) { return Engine::Application::Quit(), true; },
        },
        step.action);
}

bool ScenarioRunner::RunWait(const Wait& wait) {
    const Engine::Clock& clock = context_.World().Time();
    if (wait.frames) return clock.FrameCount() - startFrame_ >= *wait.frames;
    const bool over = clock.UnscaledTime() - startTime_ >= *wait.seconds;
    if (!wait.node) return over;
    if ((context_.World().FindNode(*wait.node) != nullptr) == wait.shown) return true;
    if (over)
        throw ScenarioError("\"" + *wait.node + (wait.shown ? "\" was not shown" : "\" stayed") +
                            " for " + std::to_string(*wait.seconds) + " seconds");
    // Waiting on the game, the frames keep a window's pace, so a service on this machine has
    // the time a player's game would give it (headless frames are otherwise far quicker).
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
    return false;
}

bool ScenarioRunner::RunTapPoint(const TapPoint& tap) {
    // The finger goes down in one frame and lifts in the next, as a real tap does.
    const bool lifting = context_.World().Time().FrameCount() > startFrame_;
    context_.Feed(
        Engine::PointerEvent{lifting ? Engine::PointerPhase::Up : Engine::PointerPhase::Down, 1,
                             tap.pixel, Engine::PointerSource::Touch});
    return lifting;
}

bool ScenarioRunner::RunTypeText(const TypeText& typing) {
    // The text arrives in the next frame; the step ends there, so a following step that selects
    // another field cannot take it.
    if (context_.World().Time().FrameCount() > startFrame_) return true;
    RunTapNode(TapNode{typing.path});
    context_.Feed(Engine::TextInput{typing.text});
    return false;
}

void ScenarioRunner::RunTapNode(const TapNode& tap) {
    Engine::Node* node = context_.World().FindNode(tap.path);
    if (!node) throw ScenarioError("no active node at \"" + tap.path + "\"");
    context_.Tap(*node);
}

void ScenarioRunner::RunSetClock(const SetClock& clock) {
    auto installed = std::make_shared<RunningClock>(clock, context_.World().Time());
    std::shared_ptr<const KPlugin::Time::WallClock> replaced =
        KPlugin::Time::WallClock::Install(installed);
    // Only the clock that was there before the scenario comes back at its end.
    if (!clockInstalled_) previousClock_ = std::move(replaced);
    clockInstalled_ = true;
}

void ScenarioRunner::RunDump(const Dump& dump) {
    Engine::World& world = context_.World();
    switch (dump.subject) {
        case DumpSubject::Screens: {
            JRef<JObject> screens = JObject::New();
            screens->Set("stacks", DumpScreenStacks(world));
            screens->Set("roots", (*RootList(world.Roots()))["roots"]);
            screens->Set("persistent", (*RootList(world.PersistentRoots()))["roots"]);
            Write(screens->ToFormatString(), dump.file);
            break;
        }
        case DumpSubject::Node: {
            const Engine::Node* node = world.FindNode(dump.path, true);
            if (!node) throw ScenarioError("no node at \"" + dump.path + "\"");
            Write(Engine::DumpNode(*node)->ToFormatString(), dump.file);
            break;
        }
        case DumpSubject::Save:
            Write(SaveDocumentText(), dump.file);
            break;
    }
}

void ScenarioRunner::Write(const std::string& text,
                           const std::optional<std::filesystem::path>& file) {
    if (!file) {
        context_.Output() << text << '\n' << std::flush;
        return;
    }
    KPlugin::Files::WriteFileAtomically(*file, text + "\n");
}

}  // namespace App::Script
