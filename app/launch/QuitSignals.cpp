/*
 * Turns SIGINT or SIGTERM into a stored signal number that the static getters read, while the
 * handler hands that signal back to its default action. The constructor saves the two earlier
 * handlers, and the destructor puts them back.
 */
#include "app/launch/QuitSignals.h"

#include <csignal>
#include <stdexcept>

namespace App {
namespace {

volatile std::sig_atomic_t received = 0;
bool installed = false;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

extern "C" void OnQuitSignal(int signal) {
    received = signal;
    // The next one of these kills the process as usual.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
}

}  // namespace

QuitSignals::QuitSignals() {
    if (installed) throw std::logic_error("quit signal handlers are installed already");
    // Cleared before the handlers go in, so a signal that arrives right after sigaction is kept.
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
    installed = true;
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    installed = false;
}

bool QuitSignals::Received() { return received != 0; }
int QuitSignals::Signal() { return received; }

}  // namespace App
