#pragma once
// Measures the frame rate over short intervals of real time and describes the debug label that
// shows it, scaled with the screen height (a 640-pixel-high screen is the reference).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace RHVUtility {

class ShowFPS : public Engine::Behaviour {
public:
    // Label font size on the reference screen.
    int fontSize = 16;
    // Real seconds between two measurements.
    float updateInterval = 0.1f;

    // The last measurement; 0 until the first interval has passed.
    float Fps() const { return fps; }

    struct Label {
        std::string text;  // "fps " and the rate with two decimals
        int fontSize;
        Engine::Color color;  // red below 30 frames a second, else green
        Engine::Rect rect;    // in screen pixels, from the top-left corner
    };
    Label Overlay() const;

protected:
    void Start() override;
    void Update() override;

private:
    double lastInterval = 0;
    int frames = 0;
    float fps = 0;
};

}  // namespace RHVUtility
