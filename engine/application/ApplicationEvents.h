#pragma once
// Application pause, resume and quit, told to whoever listens. The window backend and the frame
// loop raise them; settings, the save file and the game's behaviours listen. Listeners are
// removed by the token their registration returned.
#include <functional>
#include <map>

namespace Engine {

enum class ApplicationEvent { Pause, Resume, Quit };

const char* ApplicationEventName(ApplicationEvent event);

class ApplicationEvents {
public:
    using Listener = std::function<void(ApplicationEvent)>;
    using Token = int;

    // Stores that write to disk listen as Persist: they hear each event after every Normal
    // listener, so what the game stores on pause or quit is on the disk when the event is over.
    enum class Order { Normal, Persist };

    // Listeners of one order hear events in the order they were added.
    Token AddListener(Listener listener, Order order = Order::Normal);
    void RemoveListener(Token token);

    // A pause while paused, a resume while running and anything after quit are not passed on, so
    // listeners that flush to disk do it once per change.
    void NotifyPause();
    void NotifyResume();
    void NotifyQuit();

    bool IsPaused() const { return paused_; }
    bool HasQuit() const { return quit_; }
    // Running again, as at start; the listeners stay. For tests that share the process's events.
    void ResetState();

    // The events of this process.
    static ApplicationEvents& Shared();

private:
    void Dispatch(ApplicationEvent event);

    struct Entry {
        Listener listener;
        Order order;
    };

    std::map<Token, Entry> listeners_;
    Token next_ = 1;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace Engine
