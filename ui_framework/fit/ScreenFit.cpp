/*
 * Fits the game area, the filler bars and the safe-area panel to the screen. Update waits until
 * Check accepts the setup, then calls Resize every frame, which does its work only when the pixel
 * size differs from lastSize. Resize derives one scale from pixels to canvas units, sizes the game
 * area and passes the scale on to FitSafeArea.
 */
#include "ui_framework/fit/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Screen.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "ui_framework/fit/FullScreen.h"

namespace UI {

namespace {

// Height over width, so taller shapes give larger numbers: 1125 by 2436 is about 2.165, 3 by 4
// about 1.333.
float Aspect(Engine::Vector2 shape) { return shape.y / shape.x; }

std::string Number(float value) {
    // Sizes are whole pixels on a screen; say them so.
    return std::to_string(static_cast<long long>(std::lround(value)));
}

void ShowBar(Engine::RectTransform& edge, Engine::Vector2 size) {
    edge.SetSizeDelta(size);
    edge.GetNode()->SetActive(true);
}

}  // namespace

Engine::Vector2 ScreenFit::GetMainGameViewSize() {
    return {static_cast<float>(Engine::Screen::Width()),
            static_cast<float>(Engine::Screen::Height())};
}

// SafeArea is left out of the test because Resize skips the panel when it is unset.
bool ScreenFit::Check() const {
    if (!Canvas || !GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return false;
    if (Aspect(Tall) < Aspect(Wide)) {
        Engine::Log::Error("ScreenFit: Tall rate < Wide rate!");
        return false;
    }
    return true;
}

void ScreenFit::Update() {
    // Resize stops at once while the screen keeps its size, so a refit per frame costs nothing
    // and follows every window change.
    if (fited) {
        Resize();
    } else if (Check()) {
        Resize();
        fited = true;
    }
}

void ScreenFit::Resize() {
    const Engine::Vector2 screen = GetMainGameViewSize();
    if (screen.x == lastSize.x && screen.y == lastSize.y) return;
    lastSize = screen;
    Engine::Log::Info("ScreenFit: " + Number(screen.x) + " x " + Number(screen.y));
    // All bars are hidden first and the branches below show just the pair they need, so a pair
    // from the previous shape does not linger.
    for (auto* edge : {&LeftEdge, &RightEdge, &TopEdge, &BottomEdge})
        if (*edge) (*edge)->GetNode()->SetActive(false);

    const Engine::Vector2 reference = Canvas->ReferenceResolution();
    const float w = screen.x, h = screen.y, rx = reference.x, ry = reference.y;
    float scale;
    Engine::Vector2 game;
    // On a screen taller than the reference the width is matched and the spare height is added;
    // otherwise the height is matched and the spare width is added.
    if (h / w > ry / rx) {
        scale = rx / w;
        const Engine::Vector2 size{w * scale, h * scale};
        game = size;
        if (h / w >= Aspect(Tall)) {
            // A 1000 by 2500 screen with a reference 750 wide gives scale 0.75 and size 750 by
            // 1875. The tallest game area is 750 by 1624, so each bar is 125.5 rounded up to 126;
            // rounding up avoids a gap beside the game area.
            const float bar = std::ceil((size.y - Aspect(Tall) * size.x) * 0.5f);
            ShowBar(*TopEdge, {TopEdge->SizeDelta().x, bar});
            ShowBar(*BottomEdge, {BottomEdge->SizeDelta().x, bar});
            game = {size.x, Aspect(Tall) * size.x};
        }
    } else {
        scale = ry / h;
        const Engine::Vector2 size{w * scale, h * scale};
        game = size;
        if (h / w < Aspect(Wide)) {
            // A 1201 by 1200 screen with a reference 1200 high keeps scale 1; a 3 by 4 limit
            // leaves the game 900 wide and each bar 150.5, rounded up to 151.
            const float bar = std::ceil((size.x - size.y / Aspect(Wide)) * 0.5f);
            ShowBar(*LeftEdge, {bar, LeftEdge->SizeDelta().y});
            ShowBar(*RightEdge, {bar, RightEdge->SizeDelta().y});
            game = {size.y / Aspect(Wide), size.y};
        }
    }
    // This must come before FitSafeArea, which clips against the game area's rectangle.
    GameArea->SetSizeDelta(game);
    if (SafeArea) FitSafeArea(scale);
}

void ScreenFit::FitSafeArea(float scale) {
    const std::optional<Engine::Rect> safe = GetSafeAreaRect(scale, GameArea->GetRect());
    // A safe area outside the game area gives the panel nothing to fit into: leave it as it is.
    if (!safe) return;
    const Engine::Rect r = *safe;
    const Engine::Vector2 reference = Canvas->ReferenceResolution();
    const float rx = reference.x, ry = reference.y;
    SafeArea->SetAnchoredPosition({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    Engine::Node* panel = SafeArea->GetNode();
    // There is room for the whole reference layout, so the panel keeps its scale of 1 and grows.
    if (r.width >= rx && r.height >= ry) {
        panel->SetLocalScale({1, 1, 1});
        SafeArea->SetSizeDelta({r.width, r.height});
        return;
    }
    // The tighter axis sets the scale for both, and the other size is divided by it so the scaled
    // panel still fills r. With r 675 by 1500 and a reference of 750 by 1334, sx is 0.9, and the
    // panel becomes 750 by about 1667.
    const float sx = r.width / rx, sy = r.height / ry;
    if (sx < sy) {
        panel->SetLocalScale({sx, sx, 1});
        SafeArea->SetSizeDelta({rx, r.height / sx});
    } else {
        panel->SetLocalScale({sy, sy, 1});
        SafeArea->SetSizeDelta({r.width / sy, ry});
    }
}

std::optional<Engine::Rect> ScreenFit::GetSafeAreaRect(float scale,
                                                       const Engine::Rect& game) const {
    const Engine::ScreenRect device = Engine::Screen::SafeArea();
    float xMin = static_cast<float>(device.x), yMin = static_cast<float>(device.y);
    const float xMax = xMin + static_cast<float>(device.width),
                yMax = yMin + static_cast<float>(device.height);
    Engine::Log::Info("SafeArea: (x:" + Number(xMin) + ", y:" + Number(yMin) +
                      ", width:" + Number(xMax - xMin) + ", height:" + Number(yMax - yMin) + ")");
    // yMax is already fixed, so dropping the bottom inset extends the area downwards without
    // moving its top.
    if (!BottomMargin && yMin > 0) yMin = 0;
    const Engine::Vector2 screen = GetMainGameViewSize();
    // Pixels counted from the corner become canvas units counted from the centre: on a screen 1000
    // wide at scale 0.75, x 40 becomes -345.
    const float left = (xMin - screen.x / 2) * scale, right = (xMax - screen.x / 2) * scale;
    const float bottom = (yMin - screen.y / 2) * scale, top = (yMax - screen.y / 2) * scale;
    const float clipLeft = std::max(left, game.x), clipRight = std::min(right, game.x + game.width);
    const float clipBottom = std::max(bottom, game.y),
                clipTop = std::min(top, game.y + game.height);
    // Equal edges count as no overlap too, so FitSafeArea never divides by a scale taken from a
    // zero width or height.
    if (clipLeft >= clipRight || clipBottom >= clipTop) return std::nullopt;
    return Engine::Rect{clipLeft, clipBottom, clipRight - clipLeft, clipTop - clipBottom};
}

void ScreenFit::Register() {
    Engine::TypeRegistry::Register<ScreenFit>("ScreenFit")
        .Field("Canvas", &ScreenFit::Canvas)
        .Field("Tall", &ScreenFit::Tall)
        .Field("Wide", &ScreenFit::Wide)
        .Field("BottomMargin", &ScreenFit::BottomMargin)
        .Field("GameArea", &ScreenFit::GameArea)
        .Field("SafeArea", &ScreenFit::SafeArea)
        .Field("LeftEdge", &ScreenFit::LeftEdge)
        .Field("RightEdge", &ScreenFit::RightEdge)
        .Field("TopEdge", &ScreenFit::TopEdge)
        .Field("BottomEdge", &ScreenFit::BottomEdge);
    FullScreen::Register();
}

}  // namespace UI
