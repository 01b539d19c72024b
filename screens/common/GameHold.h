#pragma once
// What a dialog stops while it is up: game time (the time scale), the level's clock, or both.
// Several such dialogs can be up at once (the coin dialog over the piggy bank over a level), so
// each takes a hold of its own and the game runs again only when the last one lets go. A dialog
// keeps one of these as a member, takes it when shown and releases it when closed; taking twice
// or releasing twice counts once, and a hold still taken is released when the dialog goes.

namespace UI {

class GameHold {
public:
    enum class Stops { Time, LevelClock, TimeAndLevelClock };

    explicit GameHold(Stops what) : stops(what) {}
    ~GameHold() { Release(); }
    GameHold(const GameHold&) = delete;
    GameHold& operator=(const GameHold&) = delete;

    void Take();
    void Release();
    bool Taken() const { return timeHeld || clockHeld; }

private:
    Stops stops;
    bool timeHeld = false;
    bool clockHeld = false;
};

}  // namespace UI
