#pragma once
// Applies the player settings of the first scene when it comes into being.
//
// The desktop window keeps the display awake while the game runs (the SDL backend never enables
// the screen saver), which is what `neverSleep` asks for; the field stays for the scenes that set
// it.
#include "engine/core/Behaviour.h"

namespace RHVUtility {

class CommonPlayerSetting : public Engine::Behaviour {
public:
    int targetFrameRate = 60;
    bool neverSleep = true;

protected:
    void OnCreated() override;
};

}  // namespace RHVUtility
