#pragma once
// The debug tools of a run started with them: the console (ClientGUI) and the tool menu (GMMenu)
// on a persistent object "ClientGUI", drawn through the immediate-mode GUI over the game. F12
// opens and closes the menu. Pointer input on a console window goes to the console only. The
// menu also drives a test scene of the screen stack and pool over the game.
//
// On a portrait canvas the console fits a 400-unit design width to the canvas width, so a tool
// window and the menu bar below it fit on the screen with readable text; on a landscape one it
// keeps the console's own 800 x 600 fitted to the height.
//
// Without the debug tools nothing of this exists, so a normal run draws, answers and spends
// nothing for it.
#include <filesystem>
#include <memory>
#include <vector>

#include "debug/console/ClientGUI.h"
#include "debug/gui/ImGuiLayer.h"
#include "debug/tools/GMMenu.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Renderer.h"

namespace Debug {

class DebugTools {
public:
    // `fonts`: the text fallback chain (Engine::FindFonts()); `canvas`: the game's canvas size.
    DebugTools(Engine::World& world, const std::vector<std::filesystem::path>& fonts,
               Engine::TextureSize canvas);
    ~DebugTools();
    DebugTools(const DebugTools&) = delete;
    DebugTools& operator=(const DebugTools&) = delete;

    // Sees input before the game; true when it was the tools' and the game must not get it.
    bool Filter(const Engine::InputEvent& event);
    // Draws the console over what the renderer has been given this frame.
    void Paint(Engine::Renderer& renderer);

    // Opens the menu when it is closed and closes it when it is open.
    void ToggleMenu();

    ClientGUI* Console() const { return console_.Get(); }
    GMMenu* Menu() const { return menu_.Get(); }

private:
    // The screen stack and pool test scene, with a menu entry for each one's buttons.
    void AddTestbeds(Engine::World& world);
    bool ConsoleShown() const;
    bool OverWindow(Engine::Point canvasPixel) const;

    std::unique_ptr<ImGuiLayer> layer_;
    Engine::Ref<ClientGUI> console_;
    Engine::Ref<GMMenu> menu_;
    // A press that began on a console window belongs to the console until it is let go.
    bool pressOnConsole_ = false;
};

}  // namespace Debug
