/*
 * Hands made-up SDL events to SdlInput::Translate and checks the engine events that come back,
 * then opens a real SdlWindow to check Poll on SDL's own queue. Mouse positions arrive in window
 * points and finger positions as fractions of the window; both leave in canvas coordinates. Events
 * the engine has no use for give an empty optional. An SdlInput remembers the window size and
 * which pointer id each finger holds, so the steps within a test depend on their order.
 */
#include "engine/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "engine/sdl/SdlWindow.h"

namespace Engine {
namespace {

// Motion and button events use different members of SDL's event union, so the fields must match
// the type. For a motion the button is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// The default touch device is an ordinary one; passing SDL_MOUSE_TOUCHID makes a touch that SDL
// derived from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyPress(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// For a size change SDL carries the new width and height in data1 and data2.
SDL_Event Window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// Checks that there is an event before looking inside it. A failed ASSERT leaves this helper but
// not the calling test, which goes on to its next step.
void ExpectPointer(const std::optional<InputEvent>& event, PointerPhase phase, int id, Point at,
                   PointerSource source) {
    ASSERT_TRUE(event);
    const auto* pointer = std::get_if<PointerEvent>(&*event);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->phase, phase);
    EXPECT_EQ(pointer->pointerId, id);
    EXPECT_NEAR(pointer->position.x, at.x, 1e-3);
    EXPECT_NEAR(pointer->position.y, at.y, 1e-3);
    EXPECT_EQ(pointer->source, source);
}

TEST(SdlInput, MapsTheMouseIntoTheLetterboxedCanvas) {
    // A 1080 x 960 window shows the 540 x 960 canvas at scale 1 with 270-point bars on each side.
    SdlInput input({540, 960}, {1080, 960});
    ExpectPointer(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 270, 0)), PointerPhase::Down, 0,
                  {0, 0}, PointerSource::Mouse);
    ExpectPointer(input.Translate(Mouse(SDL_MOUSEMOTION, 540, 480)), PointerPhase::Move, 0,
                  {270, 480}, PointerSource::Mouse);
    // Positions in the bars are not clamped: 100 - 270 = -170. The release is still reported, so a
    // drag that ends outside the canvas does end.
    ExpectPointer(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 100, 10)), PointerPhase::Up, 0,
                  {-170, 10}, PointerSource::Mouse);
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)));
    // Mouse events SDL makes up from touches are taken as touches only.
    EXPECT_FALSE(
        input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));

    EXPECT_TRUE(std::holds_alternative<WindowResized>(
        *input.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 270, 480))));
    // At 270 x 480 the canvas is shown at half scale without bars, so 135 / 0.5 = 270 and 240 /
    // 0.5 = 480. With the old window size the same point would land at x -135.
    ExpectPointer(input.Translate(Mouse(SDL_MOUSEMOTION, 135, 240)), PointerPhase::Move, 0,
                  {270, 480}, PointerSource::Mouse);
}

TEST(SdlInput, GivesEachFingerItsOwnPointerWhileItTouches) {
    SdlInput input({540, 960}, {540, 960});
    // Fractions scale by the window: 0.5 * 540 = 270 and 0.25 * 960 = 240. Touch ids start at 1
    // because the mouse reports 0.
    ExpectPointer(input.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)), PointerPhase::Down, 1,
                  {270, 240}, PointerSource::Touch);
    // Ids follow the order of touching, not SDL's finger numbers: 12 comes second and gets 2.
    ExpectPointer(input.Translate(Finger(SDL_FINGERDOWN, 12, 0, 1)), PointerPhase::Down, 2,
                  {0, 960}, PointerSource::Touch);
    ExpectPointer(input.Translate(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f)), PointerPhase::Move, 1,
                  {270, 480}, PointerSource::Touch);
    ExpectPointer(input.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f)), PointerPhase::Up, 1,
                  {270, 480}, PointerSource::Touch);
    // The freed id goes to the next finger; a finger never seen going down is ignored.
    ExpectPointer(input.Translate(Finger(SDL_FINGERDOWN, 99, 0, 0)), PointerPhase::Down, 1, {0, 0},
                  PointerSource::Touch);
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERMOTION, 5, 0, 0)));
    // A touch made up from the mouse is dropped, since the mouse event already reports it.
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERDOWN, 6, 0, 0, SDL_MOUSE_TOUCHID)));
}

TEST(SdlInput, MapsKeysQuitAndWindowEvents) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // Several SDL keys may share one engine key, as Escape and the Android back key do.
    const Case keys[] = {
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},      {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_RETURN, Key::Confirm}, {SDLK_KP_ENTER, Key::Confirm},    {SDLK_HOME, Key::Home},
        {SDLK_MENU, Key::Menu},      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_F12, Key::F12},
        {SDLK_PAUSE, Key::Pause},    {SDLK_RCTRL, Key::RightControl},
    };
    SdlInput input({540, 960}, {540, 960});
    for (const Case& c : keys) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        // Sent as a repeat, to see that the flag is passed on and that held keys are not
        // swallowed.
        auto down = input.Translate(KeyPress(SDL_KEYDOWN, c.sdl, 1));
        ASSERT_TRUE(down);
        const auto& key = std::get<KeyEvent>(*down);
        EXPECT_EQ(key.key, c.key);
        EXPECT_TRUE(key.down);
        EXPECT_TRUE(key.repeat);
        EXPECT_FALSE(std::get<KeyEvent>(*input.Translate(KeyPress(SDL_KEYUP, c.sdl))).down);
    }
    // Letters give no key event; typed text arrives as SDL_TEXTINPUT instead.
    EXPECT_FALSE(input.Translate(KeyPress(SDL_KEYDOWN, SDLK_a)));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(std::holds_alternative<QuitRequest>(*input.Translate(quit)));
    // Closing the window and SDL_QUIT both end up as the same request.
    EXPECT_TRUE(
        std::holds_alternative<QuitRequest>(*input.Translate(Window(SDL_WINDOWEVENT_CLOSE))));
    auto resized = input.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280));
    EXPECT_EQ(std::get<WindowResized>(*resized).width, 720);
    EXPECT_FALSE(input.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST)));
}

TEST(SdlWindow, OpensPortraitDrawsAndTogglesFullScreenOnF11) {
    SdlWindow window;
    EXPECT_EQ(window.Size(), (TextureSize{540, 960}));
    EXPECT_EQ(window.Renderer().CanvasSize(), (TextureSize{540, 960}));
    window.Renderer().BeginFrame(Color32{0, 128, 0, 255});
    // The pixels are read before EndFrame, while the cleared frame is still there to read.
    EXPECT_EQ(window.Renderer().ReadPixels().At(270, 480), (Color32{0, 128, 0, 255}));
    window.Renderer().EndFrame();

    SdlInput input(window.Renderer().CanvasSize(), window.Size());
    // Opening the window puts events of its own in the queue. They are pumped in and thrown away
    // so that the two keys pushed below are the key events Poll finds.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event f11 = KeyPress(SDL_KEYDOWN, SDLK_F11);
    SDL_Event escape = KeyPress(SDL_KEYDOWN, SDLK_ESCAPE);
    SDL_PushEvent(&f11);
    SDL_PushEvent(&escape);
    bool before = window.Fullscreen();
    std::vector<InputEvent> events;
    // Poll gets the window because it handles F11 itself: the key switches full screen and is not
    // passed on, so Escape alone remains. Other kinds of event are skipped, as the switch may
    // cause window events.
    for (InputEvent& e : input.Poll(window)) {
        if (std::holds_alternative<KeyEvent>(e)) events.push_back(e);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<KeyEvent>(events[0]).key, Key::Back);
    EXPECT_NE(window.Fullscreen(), before);
}

}  // namespace
}  // namespace Engine
