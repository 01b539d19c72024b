#pragma once
// What the desktop shows while an advert "plays": a panel over the game, drawn from the template
// "UI/DesktopAdvert", with the seconds left and a close button. It ends when the seconds run out
// (played to the end) or when the close button is pressed first (skipped), and tells its caller
// which. One plays at a time; a second one waits for nothing and ends at once as skipped.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SingleInstance.h"

namespace Engine {
class Text;
}

namespace Host {

class AdvertStandIn final : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "UI/DesktopAdvert";
    static constexpr const char* CLOSE_BUTTON = "Panel/Close";

    // `kindKey` is the text key of the advert's kind; `onEnd(true)` when it played to the end.
    static void Play(const std::string& kindKey, double seconds, std::function<void(bool)> onEnd);
    // The panel on screen, or null.
    static AdvertStandIn* Current() { return instance_.Get(); }

    // Ends it as if the close button was pressed.
    void Close() { End(false); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void End(bool toTheEnd);
    void ShowSecondsLeft();

    static Engine::SingleInstance<AdvertStandIn> instance_;
    double endsAt_ = 0;
    int shownSeconds_ = -1;
    Engine::Text* countdown_ = nullptr;
    std::function<void(bool)> onEnd_;
};

}  // namespace Host
