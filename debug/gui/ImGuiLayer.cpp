/*
 * Wraps a single ImGui context and translates between it and the engine. Pointer events wait in a
 * queue until BeginFrame, while text and editing keys go straight into ImGui's input state.
 * EndFrame converts the finished draw data into list_, which Submit hands to the renderer. ImGui
 * works in design units: positions are divided by the scale on the way in and multiplied by it on
 * the way out. The font texture needs a renderer, so it is created in Submit.
 */
#include "debug/gui/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Debug {
namespace {

constexpr float FONT_SIZE = 14;
// Our slots in the GUI's key table for the keys that edit a text field.
constexpr int BACKSPACE_SLOT = 1;
constexpr int ENTER_SLOT = 2;

// The console's drag strip is the title bar: the font and the frame padding make it 20 units high.
void ApplyStyle() {
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    // Font 14 plus 3 above and 3 below gives the 20 units.
    style.FramePadding.y = 3;
    style.WindowRounding = 4;
}

void LoadFonts(ImFontAtlas& atlas, const std::vector<std::filesystem::path>& fonts,
               std::string_view glyphs, float pixelSize) {
    if (fonts.empty()) {
        atlas.AddFontDefault();
        atlas.Build();
        return;
    }
    ImFontConfig latin;
    latin.OversampleH = 1;
    // No ranges are passed, so this font supplies ImGui's default Latin set; the later fonts are
    // merged into it.
    if (atlas.AddFontFromFileTTF(fonts.front().c_str(), pixelSize, &latin) == nullptr)
        throw std::runtime_error("the debug console cannot read the font " +
                                 fonts.front().string());

    // Only the characters the tools show: a whole CJK range would make an atlas of many megabytes.
    ImFontGlyphRangesBuilder builder;
    // AddText reads up to a terminator, which a string_view needn't have.
    const std::string text(glyphs);
    builder.AddText(text.c_str());
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    for (std::size_t i = 1; i < fonts.size(); ++i) {
        ImFontConfig merged;
        // Merging adds to the previous font instead of starting a new one; a character already
        // supplied by an earlier font keeps that glyph.
        merged.MergeMode = true;
        merged.OversampleH = 1;
        atlas.AddFontFromFileTTF(fonts[i].c_str(), pixelSize, &merged, ranges.Data);
    }
    // The ranges are read while the atlas is built, so it is built while they exist.
    atlas.Build();
}

Engine::Color32 ColourOf(ImU32 packed) {
    // The cast keeps the low eight bits of the shifted value, so no mask is needed.
    return {static_cast<std::uint8_t>(packed >> IM_COL32_R_SHIFT),
            static_cast<std::uint8_t>(packed >> IM_COL32_G_SHIFT),
            static_cast<std::uint8_t>(packed >> IM_COL32_B_SHIFT),
            static_cast<std::uint8_t>(packed >> IM_COL32_A_SHIFT)};
}

}  // namespace

ImGuiLayer::ImGuiLayer(const std::vector<std::filesystem::path>& fonts, std::string_view glyphs,
                       float pixelsPerUnit) {
    // ImGui's current context is global, so a second layer would compete for it. Throwing before
    // CreateContext leaves the existing one untouched.
    if (ImGui::GetCurrentContext() != nullptr)
        throw std::logic_error("a second debug GUI layer while one exists");
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.KeyMap[ImGuiKey_Backspace] = BACKSPACE_SLOT;
    io.KeyMap[ImGuiKey_Enter] = ENTER_SLOT;
    ApplyStyle();
    try {
        // Rasterised at screen size and scaled back to units: at 1.35 pixels per unit the font is
        // 18.9 pixels high and still measures 14 units, so text isn't enlarged from a smaller
        // bitmap.
        LoadFonts(*io.Fonts, fonts, glyphs, FONT_SIZE * pixelsPerUnit);
        io.FontGlobalScale = 1 / pixelsPerUnit;
    } catch (...) {
        // The destructor doesn't run when a constructor throws, so the context is released here;
        // left behind, it would make the next layer fail the check above.
        ImGui::DestroyContext(context_);
        throw;
    }
}

ImGuiLayer::~ImGuiLayer() {
    // The texture goes back to the renderer that created it, which must therefore still exist.
    if (fontOwner_ != nullptr) fontOwner_->DestroyTexture(fontTexture_);
    ImGui::DestroyContext(context_);
}

void ImGuiLayer::Feed(const Engine::PointerEvent& event) {
    // ImGui is given one mouse here, so pointers with higher ids are dropped.
    if (event.pointerId <= 1) pending_.push_back(event);
}

void ImGuiLayer::Feed(const Engine::TextInput& text) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().AddInputCharactersUTF8(text.utf8.c_str());
}

void ImGuiLayer::Feed(const Engine::KeyEvent& key) {
    ImGui::SetCurrentContext(context_);
    // KeysDown holds a state, not an event, so the release is written as well as the press.
    if (key.key == Engine::Key::Backspace) ImGui::GetIO().KeysDown[BACKSPACE_SLOT] = key.down;
    if (key.key == Engine::Key::Confirm) ImGui::GetIO().KeysDown[ENTER_SLOT] = key.down;
}

bool ImGuiLayer::WantsText() const {
    ImGui::SetCurrentContext(context_);
    // ImGui settles this flag while running a frame, so the answer describes the latest one.
    return ImGui::GetIO().WantTextInput;
}

void ImGuiLayer::TakeInput() {
    while (!pending_.empty()) {
        const Engine::PointerEvent event = pending_.front();
        // A move keeps the button as it was.
        const bool down = event.phase == Engine::PointerPhase::Down ? true
                          : event.phase == Engine::PointerPhase::Up ? false
                                                                    : pointerDown_;
        // A second change of the button waits for the next frame.
        if (down != pointerDown_ && changedThisFrame_) return;
        pending_.pop_front();
        pointer_ = event.position;
        if (down != pointerDown_) changedThisFrame_ = true;
        pointerDown_ = down;
    }
}

void ImGuiLayer::BeginFrame(float deltaSeconds, Engine::Point canvasSize, float scale) {
    ImGui::SetCurrentContext(context_);
    scale_ = scale;
    // Must come before TakeInput, which allows one button change per frame.
    changedThisFrame_ = false;
    TakeInput();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {canvasSize.x / scale, canvasSize.y / scale};
    // ImGui needs a positive time step, so a paused or first frame counts as a sixtieth of a
    // second.
    io.DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60;
    // A negative x stands for no pointer, which ImGui expects as -FLT_MAX.
    io.MousePos = pointer_.x < 0 ? ImVec2(-FLT_MAX, -FLT_MAX)
                                 : ImVec2(pointer_.x / scale, pointer_.y / scale);
    io.MouseDown[0] = pointerDown_;
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::SetCurrentContext(context_);
    ImGui::Render();
    Convert();
}

// Each command's triangles keep their own clip; only the vertices a command uses are copied.
void ImGuiLayer::Convert() {
    list_.Clear();
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data before the first rendered frame; the list then stays empty.
    if (data == nullptr) return;
    std::vector<Engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList& commands = *data->CmdLists[n];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback != nullptr || command.ElemCount == 0) continue;
            const ImDrawIdx* first = commands.IdxBuffer.Data + command.IdxOffset;
            const auto [low, high] = std::minmax_element(first, first + command.ElemCount);
            // Indices 40, 41, 42, 40, 42, 43 with offset 0 give base 40: four vertices are copied
            // and the indices become 0, 1, 2, 0, 2, 3.
            const std::uint32_t base = command.VtxOffset + *low;
            vertices.clear();
            for (std::uint32_t v = base; v <= command.VtxOffset + *high; ++v) {
                const ImDrawVert& source = commands.VtxBuffer[static_cast<int>(v)];
                vertices.push_back({{source.pos.x * scale_, source.pos.y * scale_},
                                    ColourOf(source.col),
                                    {source.uv.x, source.uv.y}});
            }
            indices.clear();
            for (std::uint32_t i = 0; i < command.ElemCount; ++i)
                indices.push_back(command.VtxOffset + first[i] - base);
            // ImGui gives two corners, PushClip takes a corner and a size: (10, 20, 110, 70) at
            // scale 2 becomes (20, 40, 200, 100).
            const ImVec4& clip = command.ClipRect;
            list_.PushClip({clip.x * scale_, clip.y * scale_, (clip.z - clip.x) * scale_,
                            (clip.w - clip.y) * scale_});
            // The font atlas is the only texture the console draws with.
            list_.AddTriangles(fontTexture_, vertices, indices);
            list_.PopClip();
        }
    }
}

void ImGuiLayer::Submit(Engine::Renderer& renderer) {
    // Runs on the first submit and again whenever the renderer changes.
    if (fontOwner_ != &renderer) {
        ImGui::SetCurrentContext(context_);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // ImGui keeps ownership of its pixels, so the image gets a copy, four bytes per pixel.
        std::vector<std::uint8_t> rgba(pixels,
                                       pixels + static_cast<std::size_t>(width) * height * 4);
        // The old texture is freed through its old owner, before both members are overwritten.
        if (fontOwner_ != nullptr) fontOwner_->DestroyTexture(fontTexture_);
        fontTexture_ =
            renderer.CreateTexture(Engine::Image::FromRgba(width, height, std::move(rgba)));
        fontOwner_ = &renderer;
        // The commands in list_ still name the previous texture, so they are rebuilt with the new
        // one.
        Convert();
    }
    if (!list_.Commands().empty()) renderer.Submit(list_);
}

}  // namespace Debug
