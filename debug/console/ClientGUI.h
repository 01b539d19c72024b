#pragma once
// The debug console: an overlay that lays a design resolution onto the screen (see DesignFit),
// darkens the game behind it and hosts the windows of any number of tools. Nothing in the game
// creates it; a run started with the debug tools does (DebugTools).
//
// This file keeps the bookkeeping: which tool has which window and id, the first instance as
// Ins(), and each frame's reconciling of ShowGUI with the open windows. Drawing is in
// ClientGUIDraw.cpp, through the immediate-mode GUI of ImGuiLayer.
#include <map>
#include <utility>
#include <vector>

#include "debug/console/DesignFit.h"
#include "debug/console/GUITool.h"
#include "debug/console/GUIWindow.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SingleInstance.h"

namespace Debug {

class ImGuiLayer;

class ClientGUI final : public Engine::Behaviour {
public:
    bool ShowGUI = true;
    // No backdrop at 0 or below.
    float BlackAlpha = 0.7f;
    ScreenFixMode ScreenMode = ScreenFixMode::FixedHeight;
    Engine::Point DesignResolution{800, 600};

    // The first overlay, or null.
    static ClientGUI* Ins() { return instance_.Get(); }

    // The visible area in design units, as of the last adjustment to the screen.
    Engine::Point OriginPos() const { return fit_.OriginPos; }
    Engine::Point CenterPos() const { return fit_.CenterPos; }
    Engine::Point VisibleSize() const { return fit_.VisibleSize; }
    const DesignFit& Fit() const { return fit_; }

    // Shows the overlay and the tool's window (centred, its open hook called), or gives an open
    // window a new id. False, with an error logged, when the tool has no window.
    bool ShowWindow(GUITool& tool, bool isModel);
    // Closes the tool's window, if open, calling its close hook; the overlay hides once no window
    // is left open.
    void CloseWindow(GUITool& tool);
    void CloseAllWindow();
    bool IsWindowOpen(const GUITool& tool) const;
    GUIWindow* GetWindow(const GUITool& tool) const;
    // Open windows in the order they were opened: the order they are drawn in.
    std::vector<GUIWindow*> OpenWindows() const;
    // The open window of an id, or null.
    GUIWindow* WindowOfId(int id) const;

    void ChangeDesignResolution(Engine::Point size);
    // The screen the overlay is drawn on, in pixels (the game's canvas); adjusts when it changed.
    void AdjustScreen(float width, float height);

    // Where the overlay is drawn through; without one it keeps its books but draws nothing.
    void SetLayer(ImGuiLayer* layer) { layer_ = layer; }

protected:
    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    // One GUI pass: the backdrop and every open window (ClientGUIDraw.cpp).
    void DrawGUI();
    void DrawWindow(GUIWindow& window, bool modal, bool blocked);

    inline static Engine::SingleInstance<ClientGUI> instance_;

    bool inCharge_ = false;
    // Open windows by their tool, in opening order, and by id.
    std::vector<std::pair<GUITool*, GUIWindow*>> modDic;
    std::map<int, GUIWindow*> idDic;
    int nowWinID = 0;
    // The screen size of the last adjustment (0 until the first), and the one to adjust to.
    float originX = 0, originY = 0;
    Engine::Point screen_{540, 960};
    DesignFit fit_;
    ImGuiLayer* layer_ = nullptr;
    // Where each window was drawn last, so a move made by dragging is kept while a move made in
    // code (centring, a tool placing its window) is applied.
    std::map<const GUIWindow*, Engine::FloatRect> drawnRects_;
};

}  // namespace Debug
