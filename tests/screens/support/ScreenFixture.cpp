/*
 * Runs the packaged screens headless and drives them frame by frame. The constructor registers the
 * types, points the process-wide resource and sprite lookups at this fixture's renderer and audio,
 * and creates the service hooks and the event system; the destructor takes these down again.
 * OpenMenu loads the first scene and steps until a screen is up. After that, the helpers find the
 * top screen through the launcher's page stack and send input through the event system, and the
 * effects show as further frames are stepped.
 */
#include "tests/screens/support/ScreenFixture.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "BuildPaths.h"
#include "client/Client.h"
#include "client/ClientTypes.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/LevelModule.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/RectTransform.h"
#include "engine/files/AppFolders.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Motion.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UiTypes.h"
#include "foundation/engine/FoundationEngineTypes.h"
#include "foundation/json/Json.h"
#include "game/GameTypes.h"
#include "net/resources/UResources.h"
#include "screens/ScreenTypes.h"
#include "screens/tips/CommonTip.h"

namespace TestSupport {

namespace {

void RegisterEveryType() {
    // A static local is initialised once per process, so the registration does not repeat for each
    // test that builds a fixture.
    static const bool registered = [] {
        Engine::RegisterEngineTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterAudioTypes();
        Engine::RegisterMotionTypes();
        RHVUtility::RegisterFoundationEngineTypes();
        GameClient::RegisterClientTypes();
        Game::RegisterGameTypes();
        UI::RegisterScreenTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace

void ScreenFixture::MarkSignedInToday() {
    using namespace KPlugin::Data::Json;
    const std::filesystem::path file = data.Folder().Path() / "SaveData";
    // An existing save is parsed and extended, so other entries a test has already written
    // survive.
    JRef<JObject> saved = std::filesystem::exists(file)
                              ? JObject::Parse(data.Folder().Read("SaveData"))
                              : JObject::New();
    // An entry that is already there wins, which lets a test prepare its own sign-in state before
    // OpenMenu.
    if (!(*saved)["ModDailySign"]->IsNone()) return;
    JRef<JObject> signIn = JObject::New();
    // Taken from the fixture's clock, not the system's, and cut to whole seconds.
    signIn->Set("LastSignTime",
                static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                              clock->Now().time_since_epoch())
                                              .count()));
    signIn->Set("DayNum", 1);
    saved->Set("ModDailySign", signIn);
    data.Folder().Write("SaveData", saved->ToString());
}

ScreenFixture::ScreenFixture() {
    RegisterEveryType();
    // The content this build packaged, read in place: the screens are tested on what ships.
    Engine::AppFolders::SetContentPath(std::filesystem::path(BALLSORT_BINARY_DIR) / "content");
    // The shared resources outlive a single test, so what an earlier fixture loaded is dropped
    // before this one's renderer and audio go in.
    Engine::Resources::Shared().Clear();
    Engine::Resources::Shared().SetContext({&renderer_, &audio_});
    // The "UI" atlas is asked first and a miss falls through to a sprite of its own, so a name
    // present in both comes from the atlas.
    Engine::SpriteLookup::SetResolver(
        [](std::string_view name) -> std::shared_ptr<const Engine::Sprite> {
            if (const auto atlas = KPlugin::Update::UResources::Load<Engine::Atlas>("UI")) {
                if (auto sprite = atlas->GetSprite(name)) return sprite;
            }
            return KPlugin::Update::UResources::Load<Engine::Sprite>(name);
        });
    // As the executable does: the frame pumps the resources and web requests, templates come
    // through the resources.
    hooks_ = std::make_unique<Engine::ServiceHooks>(*world);
    events_ = std::make_unique<Engine::EventSystem>();
}

// The world is reset here and not left to the base class, because renderer_ and audio_ are
// destroyed before any base member. The hooks were built on the world, so they go before it.
// Clearing the context last leaves no pointers to the two dying members in the shared resources.
ScreenFixture::~ScreenFixture() {
    events_.reset();
    hooks_.reset();
    world.reset();
    Engine::SpriteLookup::SetResolver(nullptr);
    Engine::Resources::Shared().Clear();
    Engine::Resources::Shared().SetContext({});
}

void ScreenFixture::OpenMenu() {
    // `signInDue` has to be set before this call; later changes have no effect on the save.
    if (!signInDue) MarkSignedInToday();
    world->Scenes().Load("Menu");
    for (int frame = 0; frame < 120 && !(GameClient::Client::IsInited() && TopScreen()); ++frame)
        Step();
    // ASSERT leaves OpenMenu only, so the calling test carries on unless it checks for a fatal
    // failure.
    ASSERT_TRUE(GameClient::Client::IsInited()) << "the client did not start";
    ASSERT_NE(TopScreen(), nullptr) << "the launcher opened no screen";
    // The first screen's first frame, so what it does once after it appears has been done.
    Step();
}

UI::ModMenu& ScreenFixture::Menu() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    // Throws because an ASSERT cannot be used in a function that returns a value.
    if (!menu) throw std::logic_error("the scene \"Menu\" is not open");
    return *menu;
}

bool ScreenFixture::StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame, so one that already holds costs no step.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ScreenFixture::Advance(double seconds, float frame) {
    // The slack keeps rounding in the sum from adding a frame. A time between frames rounds up:
    // 0.04 s at 1/60 runs three frames, 0.05 s.
    for (double passed = 0; passed < seconds - 1e-6; passed += frame) Step(1, frame);
}

Engine::Node* ScreenFixture::TopScreen() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    // Each emptiness check comes before the back() that relies on it.
    if (!menu || menu->Pages().empty() || menu->Pages().back().Groups.empty()) return nullptr;
    const auto& items = menu->Pages().back().Groups.back()->Items();
    return items.empty() ? nullptr : items.back().Instance.Get();
}

Engine::Node* ScreenFixture::FindOnTop(std::string_view path) {
    Engine::Node* top = TopScreen();
    return top ? top->Find(path) : nullptr;
}

void ScreenFixture::TapOnTop(std::string_view path) {
    Engine::Node* top = TopScreen();
    ASSERT_NE(top, nullptr) << "no screen is open";
    Engine::Node* target = top->Find(path);
    ASSERT_NE(target, nullptr) << "no node \"" << path << "\" on " << top->Name();
    ASSERT_TRUE(target->ActiveInHierarchy()) << "\"" << path << "\" is hidden";
    events_->Tap(*target);
}

Engine::Point ScreenFixture::PixelOf(const Engine::Node& node) {
    const Engine::RectTransform* rect = node.GetRectTransform();
    const auto toPixels = Engine::LocalToPixels(node);
    if (!rect || !toPixels) return {};
    // The centre of the local rectangle is transformed, so the result does not depend on where the
    // pivot lies.
    const Engine::Vector3 centre = toPixels->Apply(Engine::Vector3(rect->GetRect().Center()));
    return {centre.x, centre.y};
}

void ScreenFixture::Feed(const Engine::InputEvent& event) { events_->Feed(event); }
void ScreenFixture::Tap(Engine::Node& node) { events_->Tap(node); }

UI::GameBoard* ScreenFixture::OpenLevelScreen(int level) {
    GameClient::LevelModule& levels = *GameClient::Client::Ins()->Level;
    levels.SetUnlockedLevel(level);
    levels.SetNowLevel(level);
    if (!UI::GameBoard::Show()) return nullptr;
    Advance(0.2);
    // Closes one screen per pass, with a frame after each, until the board is on top. An emptied
    // stack also ends the loop, and the result is then null.
    while (!Top<UI::GameBoard>() && TopScreen()) {
        Menu().Back(false);
        Step();
    }
    return Top<UI::GameBoard>();
}

void ScreenFixture::PressBack() {
    Feed(Engine::KeyEvent{Engine::Key::Back, true});
    Step();
    Feed(Engine::KeyEvent{Engine::Key::Back, false});
    Step(2);
}

std::string ScreenFixture::LastTip() {
    const UI::CommonTip* tip = UI::CommonTip::Ins();
    return tip && tip->Content ? tip->Content->GetText() : std::string();
}

std::string ScreenFixture::Text(std::string_view key) {
    return KPlugin::Localization::LocalizedUtil::T(key);
}

}  // namespace TestSupport
