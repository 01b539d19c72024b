#pragma once
// The immediate-mode GUI the debug console draws with (Dear ImGui), sitting on our engine: its
// pointer input comes from the engine's pointer events, its frame is laid out in GUI units
// (canvas pixels divided by a scale) and its triangles are handed to the engine's renderer as one
// draw list over the game's, so the window and offscreen screenshots show it alike.
//
// One layer at a time: it owns the process's GUI context. No settings file is written.
#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

struct ImGuiContext;

namespace Debug {

class ImGuiLayer {
public:
    // `fonts`: the text fallback chain, Latin first; `glyphs`: every text beyond ASCII the GUI
    // will show, so the atlas holds just those characters of the fallback fonts. Glyphs are
    // rasterised at `pixelsPerUnit` canvas pixels per GUI unit, the scale the GUI is mostly drawn
    // at, so its text is sharp on the canvas.
    ImGuiLayer(const std::vector<std::filesystem::path>& fonts, std::string_view glyphs,
               float pixelsPerUnit = 1);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Pointer input in canvas pixels; the mouse and the first finger both drive the GUI's pointer.
    // A frame takes the queued input up to the first press or release, so a tap that went down
    // and up between two frames still reaches the GUI as a press in one frame and a release in
    // the next.
    void Feed(const Engine::PointerEvent& event);
    // Typed text and the editing keys, for the GUI's text field being edited.
    void Feed(const Engine::TextInput& text);
    void Feed(const Engine::KeyEvent& key);
    // A GUI text field is being edited, so typed text and editing keys are the GUI's.
    bool WantsText() const;

    // Starts a GUI frame over a canvas of `canvasSize` pixels, `scale` canvas pixels per GUI unit.
    void BeginFrame(float deltaSeconds, Engine::Point canvasSize, float scale);
    // Ends the frame and turns what it drew into the draw list Submit hands over.
    void EndFrame();
    // Forgets the last frame's drawing (the console is hidden).
    void Clear() { list_.Clear(); }

    // Draws the last ended frame; the font atlas is uploaded to `renderer` on first use, and freed
    // there when the layer goes, so the renderer must outlive the layer.
    void Submit(Engine::Renderer& renderer);
    const Engine::DrawList& LastFrame() const { return list_; }

private:
    void Convert();
    void TakeInput();

    ImGuiContext* context_ = nullptr;
    Engine::DrawList list_;
    float scale_ = 1;
    std::deque<Engine::PointerEvent> pending_;
    Engine::Point pointer_{-1, -1};
    bool pointerDown_ = false;
    bool changedThisFrame_ = false;
    Engine::Renderer* fontOwner_ = nullptr;
    Engine::TextureId fontTexture_{};
};

}  // namespace Debug
