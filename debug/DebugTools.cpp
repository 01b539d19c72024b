/*
 * Builds the console, its menu and the tools on one persistent node, offers them input ahead of
 * the game and paints the result. The constructor fits the console to the canvas first, because
 * the GUI layer rasterises its font for that scale. Filter feeds events to the layer and says
 * whether they are consumed. The console's LateUpdate turns them into geometry, which Paint
 * submits. The components belong to the world and may go first, so later methods look them up
 * again and accept null.
 */
#include "debug/DebugTools.h"

#include <variant>

#include "debug/testing/AESTest.h"
#include "debug/testing/TestTypes.h"
#include "debug/tools/AESTestTool.h"
#include "debug/tools/DebugButtonsTool.h"
#include "debug/tools/ToolTexts.h"
#include "engine/core/Node.h"
#include "engine/templates/Instantiate.h"
#include "ui_framework/stack/UIMod.h"
#include "ui_framework/testbeds/UIPoolTest.h"
#include "ui_framework/testbeds/UIStackTest.h"

namespace Debug {
namespace {

constexpr Engine::Point PORTRAIT_DESIGN{400, 600};
// The test scene of the screen stack and pool behaviours, shown over the game.
constexpr std::string_view TESTBEDS = "UI/Testbed/Testbeds";

// A tool for the debug buttons of a behaviour that may be gone by the time they are drawn.
template <typename T>
std::unique_ptr<DebugButtonsTool> ButtonsOf(std::string name, T* behaviour) {
    return std::make_unique<DebugButtonsTool>(
        std::move(name), [test = Engine::Ref<T>(behaviour)]() mutable {
            T* alive = test.Get();
            return alive != nullptr ? alive->Buttons() : KUI::DebugButtons{};
        });
}

}  // namespace

DebugTools::DebugTools(Engine::World& world, const std::vector<std::filesystem::path>& fonts,
                       Engine::TextureSize canvas) {
    Engine::Node* node = world.CreateNode("ClientGUI", nullptr);
    world.MakePersistent(node);
    ClientGUI* console = node->AddComponent<ClientGUI>();
    console->AdjustScreen(static_cast<float>(canvas.width), static_cast<float>(canvas.height));
    if (canvas.height > canvas.width) {
        // The mode has to be set before the design size: changing it refits nothing by itself,
        // while ChangeDesignResolution forces a new fit. A 540 x 960 canvas then gets scale 540 /
        // 400 = 1.35 and shows about 711 design units of height.
        console->ScreenMode = ScreenFixMode::FixedWidth;
        console->ChangeDesignResolution(PORTRAIT_DESIGN);
    }
    layer_ = std::make_unique<ImGuiLayer>(fonts, ToolTexts::AllGlyphs(), console->Fit().scale);
    // The console only borrows the layer, which this object owns; the destructor takes it back.
    console->SetLayer(layer_.get());
    // Nothing is open until the menu is asked for.
    console->ShowGUI = false;
    console_ = console;
    menu_ = node->AddComponent<GMMenu>();
    AESTest* aes = node->AddComponent<AESTest>();
    menu_->AddWindow("AESTest", std::make_unique<AESTestTool>(*aes));
    AddTestbeds(world);
}

void DebugTools::AddTestbeds(Engine::World& world) {
    RegisterTestTypes();
    const KUI::UIPrefab testbeds = KUI::UIMod::GetPrefab(TESTBEDS);
    // Without the prefab the menu simply lacks the two test entries.
    if (testbeds == nullptr) return;
    Engine::Node* scene = Engine::Instantiate(*testbeds);
    world.MakePersistent(scene);
    if (auto* stack = scene->GetComponent<KUI::UIStackTest>())
        menu_->AddWindow("UIStackTest", ButtonsOf("UIStackTest", stack));
    if (auto* pool = scene->GetComponent<KUI::UIPoolTest>())
        menu_->AddWindow("UIPoolTest", ButtonsOf("UIPoolTest", pool));
}

DebugTools::~DebugTools() {
    // The persistent node can outlive this object. The layer is still alive in this body, so
    // clearing the pointer here keeps a later LateUpdate from drawing through a destroyed one.
    if (ClientGUI* console = console_.Get()) console->SetLayer(nullptr);
}

void DebugTools::ToggleMenu() {
    ClientGUI* console = console_.Get();
    GMMenu* menu = menu_.Get();
    if (console == nullptr || menu == nullptr) return;
    // The menu's own window decides, not ShowGUI: with another tool open and the menu closed, this
    // opens the menu beside it.
    if (console->IsWindowOpen(*menu)) {
        // The overlay stays up if other windows are still open.
        console->CloseWindow(*menu);
    } else {
        console->ShowWindow(*menu, false);
    }
}

bool DebugTools::ConsoleShown() const {
    const ClientGUI* console = console_.Get();
    return console != nullptr && console->ShowGUI;
}

bool DebugTools::OverWindow(Engine::Point canvasPixel) const {
    const ClientGUI* console = console_.Get();
    if (console == nullptr || !console->ShowGUI) return false;
    // Window rectangles are in design units, so the pixel is converted first. At scale 2 with the
    // origin at 0, pixel (300, 200) is design point (150, 100). Right and bottom edges are
    // exclusive.
    const Engine::Point design = console->Fit().ToDesign(canvasPixel);
    for (const GUIWindow* window : console->OpenWindows()) {
        const Engine::FloatRect& r = window->WinRect;
        if (design.x >= r.x && design.x < r.x + r.width && design.y >= r.y &&
            design.y < r.y + r.height)
            return true;
    }
    return false;
}

bool DebugTools::Filter(const Engine::InputEvent& event) {
    if (const auto* key = std::get_if<Engine::KeyEvent>(&event)) {
        if (key->key == Engine::Key::F12) {
            // Only the first press toggles, so holding the key doesn't make the menu flicker;
            // repeats and the release are still kept from the game.
            if (key->down && !key->repeat) ToggleMenu();
            return true;
        }
        if (!ConsoleShown() || !layer_->WantsText()) return false;
        layer_->Feed(*key);
        // While a text field is active, the two keys that edit it are consumed; other keys still
        // reach the game.
        return key->key == Engine::Key::Backspace || key->key == Engine::Key::Confirm;
    }
    if (const auto* text = std::get_if<Engine::TextInput>(&event)) {
        if (!ConsoleShown() || !layer_->WantsText()) return false;
        layer_->Feed(*text);
        return true;
    }
    const auto* pointer = std::get_if<Engine::PointerEvent>(&event);
    if (pointer == nullptr) return false;
    // Fed wherever the pointer is, so the layer also learns of presses and releases outside its
    // windows.
    layer_->Feed(*pointer);
    switch (pointer->phase) {
        case Engine::PointerPhase::Down:
            // The press alone decides who owns the gesture. Pressed on a window, dragged off it
            // and released over the game, the pointer gives true for all three phases; hovering
            // without such a press stays with the game.
            pressOnConsole_ = OverWindow(pointer->position);
            return pressOnConsole_;
        case Engine::PointerPhase::Move:
            return pressOnConsole_;
        case Engine::PointerPhase::Up: {
            // Read before the reset, so the release that ends a console press is withheld too.
            const bool mine = pressOnConsole_;
            pressOnConsole_ = false;
            return mine;
        }
    }
    return false;
}

void DebugTools::Paint(Engine::Renderer& renderer) {
    ClientGUI* console = console_.Get();
    if (console == nullptr) return;
    const Engine::TextureSize canvas = renderer.CanvasSize();
    // This records the size for the console's next pass; the geometry submitted below was already
    // converted with the earlier scale.
    console->AdjustScreen(static_cast<float>(canvas.width), static_cast<float>(canvas.height));
    if (console->ShowGUI) layer_->Submit(renderer);
}

}  // namespace Debug
