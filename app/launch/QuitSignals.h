#pragma once
// SIGINT and SIGTERM end the game the way closing the window does: the handler only raises a flag,
// and the frame loop, which reads it once a frame, runs the usual quit (behaviours hear it,
// settings and saves are written). A second signal while that quit is still running is left to
// the default action, so a stuck game can still be stopped.
namespace App {

class QuitSignals {
public:
    // Installs the handlers; the previous ones come back when this ends. One at a time.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once SIGINT or SIGTERM arrived; the number of the last one.
    static bool Received();
    static int Signal();
};

}  // namespace App
