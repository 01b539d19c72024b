/*
 * Counts updates against the real-time clock and turns the count into a rate when an interval has
 * run out. Overlay formats the latest rate on request.
 */
#include "foundation/engine/behaviours/ShowFPS.h"

#include <charconv>

#include "engine/application/Screen.h"
#include "engine/core/World.h"

namespace RHVUtility {

namespace {

// Always with a point: a debug label is not localized.
std::string TwoDecimals(float value) {
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

}  // namespace

void ShowFPS::Start() {
    lastInterval = Engine::Time().RealTimeSinceStart();
    frames = 0;
}

void ShowFPS::Update() {
    ++frames;
    const double now = Engine::Time().RealTimeSinceStart();
    if (now > lastInterval + updateInterval) {
        // Divides by the time really elapsed, not the nominal interval: 7 frames in 0.112 s give
        // 62.5.
        fps = static_cast<float>(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}

ShowFPS::Label ShowFPS::Overlay() const {
    const float height = static_cast<float>(Engine::Screen::Height());
    // A height of 1280 gives 2, so a font size of 16 becomes 32.
    const float a = height / 640.0f;
    return {"fps " + TwoDecimals(fps),
            static_cast<int>(a * fontSize),
            fps < 30 ? Engine::Color(1, 0, 0) : Engine::Color(0, 1, 0),
            {a * 100, height - 100, a * 100, a * 20}};
}

}  // namespace RHVUtility
