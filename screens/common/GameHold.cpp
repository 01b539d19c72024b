#include "screens/common/GameHold.h"

#include "client/modules/LevelModule.h"
#include "engine/core/World.h"
#include "game/manager/Modules.h"

namespace UI {

void GameHold::Take() {
    if (stops != Stops::LevelClock && !timeHeld && Engine::World::Exists()) {
        Engine::Time().HoldTime();
        timeHeld = true;
    }
    if (stops != Stops::Time && !clockHeld) {
        if (GameClient::LevelModule* level = Game::Modules::Level()) {
            level->HoldClock();
            clockHeld = true;
        }
    }
}

void GameHold::Release() {
    // The world or the client may be gone by the time a dialog is destroyed: then there is
    // nothing left to run again.
    if (timeHeld && Engine::World::Exists()) Engine::Time().ReleaseTime();
    if (clockHeld) {
        if (GameClient::LevelModule* level = Game::Modules::Level()) level->ReleaseClock();
    }
    timeHeld = false;
    clockHeld = false;
}

}  // namespace UI
