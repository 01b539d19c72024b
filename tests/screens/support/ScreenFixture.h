#pragma once
// The game's screens as a player meets them, headless: the packaged content of this build, every
// screen type registered, sprites resolved as the game resolves them, and the first scene "Menu",
// whose launcher starts the client and opens the home screen. Tests step the world frame by frame
// and reach the screen stack through the launcher.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/application/ServiceHooks.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Node.h"
#include "engine/events/EventSystem.h"
#include "engine/render/HeadlessRenderer.h"
#include "screens/home/ModMenu.h"
#include "screens/level/board/GameBoard.h"
#include "tests/client/support/ClientFixture.h"

namespace TestSupport {

class ScreenFixture : public ClientFixture {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // Loads "Menu" and steps until the client has started, the launcher has opened its first
    // screen and that screen has had its first frame (a failure is reported, not thrown).
    // Unless `signInDue` is set, the save file says today's sign-in is made (when it says
    // nothing of the sign-in), so the home screen does not open the sign-in dialog by itself.
    void OpenMenu();

    // The home screen opens the daily sign-in by itself when one is due; most tests want the
    // home screen itself on top.
    bool signInDue = false;

    // The launcher's screen stack; valid after OpenMenu.
    UI::ModMenu& Menu();

    // Steps whole frames until `seconds` of game time have passed.
    void Advance(double seconds, float frame = 1.0f / 60);
    // Frames until the condition holds, for answers from another process (the local service);
    // false after ten seconds of wall time.
    bool StepUntil(const std::function<bool()>& condition);

    // The top screen's node on the launcher's stack, or null.
    Engine::Node* TopScreen();
    // Opens the level screen on `level` (unlocked) and backs out of what it puts over itself as it
    // opens (the offer before play, a tutorial). The level screen, on top; null when it is not.
    UI::GameBoard* OpenLevelScreen(int level);

    // A behaviour of type T on the top screen's node, or null.
    template <typename T>
    T* Top() {
        Engine::Node* node = TopScreen();
        return node ? node->GetComponent<T>() : nullptr;
    }

    // A node by its path under the top screen ("Main/BtnPlay"), hidden or not; null when absent.
    Engine::Node* FindOnTop(std::string_view path);

    // Taps a node by its path under the top screen ("Panel/BtnClose"), through the event system.
    // Fails the test when there is no such active node.
    void TapOnTop(std::string_view path);
    // Taps any node through the event system, as a finger would (a bottle, a list cell).
    void Tap(Engine::Node& node);

    // The middle of a node in canvas pixels, where a finger lands to hit it.
    static Engine::Point PixelOf(const Engine::Node& node);
    // Input as the display delivers it, seen from the next frame on.
    void Feed(const Engine::InputEvent& event);
    // The device back key pressed in one frame and let go in the next, then a frame to act on it.
    void PressBack();

    // The text of the toast shown last, or empty.
    static std::string LastTip();
    // A text of the current language by its key.
    static std::string Text(std::string_view key);

    // What the silent audio backend was asked to play.
    Engine::NullAudio& Audio() { return audio_; }

private:
    void MarkSignedInToday();

    Engine::HeadlessRenderer renderer_;
    Engine::NullAudio audio_;
    std::unique_ptr<Engine::ServiceHooks> hooks_;
    std::unique_ptr<Engine::EventSystem> events_;
};

}  // namespace TestSupport
