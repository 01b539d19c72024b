#pragma once
// Console commands the debug tools run against the game.
namespace Debug {

struct GMConsole {
    // Jumps the running level to level `index` + 1 through the board manager (forward only, as the
    // board's own unlock goes). With no board built it is refused with a log line.
    static void UnlockLevel(int index);
};

}  // namespace Debug
