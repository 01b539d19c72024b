#pragma once
// Marks the root of a screen for remote-control navigation. The screen whose root has the
// highest PriorityLevel is in front; screens sharing a RootLayer other than 0 navigate as one.
#include "engine/core/Behaviour.h"

namespace KPlugin::Focus {

enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

class FocusRoot final : public Engine::Behaviour {
public:
    int PriorityLevel = 0;
    // 0: the screen stands alone.
    int RootLayer = 0;

    static void Register();
};

}  // namespace KPlugin::Focus
