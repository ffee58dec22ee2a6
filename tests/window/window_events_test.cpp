/*
 * Feeds made-up SDL events through the real SDL queue and checks what the engine makes of them:
 * pointer state, typed text, pausing, screen size and the end of the loop. A test pushes its
 * events first, then calls Step, which pumps the queue into the world and runs one frame, and only
 * then reads the result. Nothing pushed has an effect until that pump.
 */
#include <SDL.h>

#include "platform/input/pointer_input.h"
#include "platform/system/screen.h"
#include "platform/window/window_events.h"
#include "window/window_fixture.h"

namespace {
using namespace engine;

class WindowEventsTest : public window_testing::WindowTest {
protected:
    // Opening a window queues events of its own, such as focus changes. Pumping once here takes
    // them off the queue so that they don't mix with the ones a test pushes.
    WindowEventsTest() : events(*window) { events.Pump(*world); }

    // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
    // number on failure, so only 1 will do. SDL copies the event, so a test may change its own and
    // push it again.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events use different members of the SDL_Event union, so the position
        // has to go into the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window->window());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window->window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->window());
        e.window.event = event;
        Push(e);
    }
    // One frame of the window loop: events, then the world.
    bool Step() {
        // Input is pumped before the frame runs, and the result is kept so that the frame still
        // runs when the pump reports the end of the loop.
        bool open = events.Pump(*world);
        world->Frame(window_testing::kFrameSeconds);
        return open;
    }
    PointerInput& pointer() { return world->GetSubsystem<PointerInput>(); }
    TextInput& text() { return world->GetSubsystem<TextInput>(); }

    WindowEvents events;
};

TEST_F(WindowEventsTest, MouseDrivesThePointerWithTheOriginAtTheBottomLeft) {
    // Mouse events come in window units, while the pointer works in drawable pixels, which differ
    // on high-density displays. With a 720x1280 window and a 1440x2560 drawable the scale is 2, so
    // a press at (10, 20) from the top left lands at (20, 2520) from the bottom left.
    glm::vec2 scale = glm::vec2(window->drawableSize()) / glm::vec2(window->windowSize());
    const float height = static_cast<float>(window->drawableSize().y);
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Step();
    EXPECT_TRUE(pointer().pressedThisFrame());
    EXPECT_EQ(pointer().position(), glm::vec2(10 * scale.x, height - 20 * scale.y));
    PushMouse(SDL_MOUSEMOTION, 200, 300);
    Step();
    EXPECT_TRUE(pointer().held());
    EXPECT_EQ(pointer().position(), glm::vec2(200 * scale.x, height - 300 * scale.y));
    PushMouse(SDL_MOUSEBUTTONUP, 210, 310);
    Step();
    EXPECT_TRUE(pointer().releasedThisFrame());
    EXPECT_FALSE(pointer().held());
}

TEST_F(WindowEventsTest, OnlyTheFirstFingerCountsAndTouchMouseEchoesAreIgnored) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.75f;
    Push(down);
    SDL_Event second = down;
    // Both presses reach the queue before one Step, so the position checked below shows which
    // finger won: x would be 0.9 of the width if the second had taken over.
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    Push(second);
    SDL_Event echo{};
    echo.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it makes from touches with this id. Counting them as well would
    // handle one touch twice.
    echo.button.which = SDL_TOUCH_MOUSEID;
    echo.button.button = SDL_BUTTON_LEFT;
    echo.button.x = 600;
    Push(echo);
    Step();
    glm::vec2 size = window->drawableSize();
    EXPECT_TRUE(pointer().pressedThisFrame());
    // Finger positions are fractions of the window measured from the top, so 0.75 down becomes
    // 0.25 up. A 720x1280 drawable gives (180, 320).
    EXPECT_EQ(pointer().position(), glm::vec2(0.25f * size.x, 0.25f * size.y));
    SDL_Event up = second;
    up.type = SDL_FINGERUP;
    Push(up);  // not the finger that pressed
    Step();
    EXPECT_TRUE(pointer().held());
    up.tfinger.fingerId = 7;
    Push(up);
    Step();
    EXPECT_TRUE(pointer().releasedThisFrame());
}

struct PauseCase {
    const char* name;
    Uint32 type;  // SDL_WINDOWEVENT or an app lifecycle event
    Uint8 windowEvent;
    bool pausedAfter;
};

class PauseEvents : public WindowEventsTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(PauseEvents, PauseOrResumeTheApplication) {
    const PauseCase& c = GetParam();
    // Starts from the opposite state, so the check can't pass unless the event itself makes the
    // change.
    world->SetApplicationPaused(!c.pausedAfter);
    if (c.type == SDL_WINDOWEVENT) {
        PushWindowEvent(c.windowEvent);
    } else {
        SDL_Event e{};
        e.type = c.type;
        Push(e);
    }
    Step();
    EXPECT_EQ(world->applicationPaused(), c.pausedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, PauseEvents,
    testing::Values(PauseCase{"FocusLost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, true},
                    PauseCase{"Minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
                    PauseCase{"FocusGained", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, false},
                    PauseCase{"Restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
                    PauseCase{"WillEnterBackground", SDL_APP_WILLENTERBACKGROUND, 0, true},
                    PauseCase{"DidEnterForeground", SDL_APP_DIDENTERFOREGROUND, 0, false}),
    [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

TEST_F(WindowEventsTest, TypingReachesTextInputOnlyWhileAFieldWantsIt) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The wish alone doesn't switch SDL's text input; the pump in the next Step does, and the same
    // goes for turning it off below.
    text().SetWanted(true);
    Step();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "\xc3\xa9t\xc3\xa9", sizeof(typed.text.text));
    Push(typed);
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    SDL_strlcpy(composing.edit.text, "ka", sizeof(composing.edit.text));
    Push(composing);
    // The letter key is there to be ignored: characters arrive as SDL_TEXTINPUT, so taking them
    // from key presses too would type them twice. Five inputs that could count as typing thus give
    // four entries, in the order pushed.
    for (SDL_Keycode key : {SDLK_BACKSPACE, SDLK_LEFT, SDLK_RETURN, SDLK_a}) {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = key;
        Push(press);
    }
    Step();
    using Typed = TextInput::Typed;
    EXPECT_EQ(text().TakeTyped(), (std::vector<Typed>{{"\xc3\xa9t\xc3\xa9", std::nullopt},
                                                      {"", TextInput::Key::Backspace},
                                                      {"", TextInput::Key::Left},
                                                      {"", TextInput::Key::Return}}));
    EXPECT_EQ(text().composition(), "ka");
    text().SetWanted(false);
    Step();
    EXPECT_FALSE(SDL_IsTextInputActive());
    Push(typed);
    Step();
    EXPECT_TRUE(text().TakeTyped().empty());
}

TEST_F(WindowEventsTest, ClosingTheWindowEndsTheLoop) {
    // Shows that the loop stays open without a quit event, so the false below comes from SDL_QUIT.
    EXPECT_TRUE(Step());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Step());
}

TEST_F(WindowEventsTest, ResizingUpdatesTheScreenAndTheNextFrame) {
    SDL_SetWindowSize(window->window(), 480, 800);
    // A window system may apply a new size some time after the call, so this pumps until the
    // screen reports it, giving up after 100 waits of 10 ms, about a second.
    for (int i = 0; i < 100 && Screen::width() != window->drawableSize().x; ++i) {
        SDL_Delay(10);
        Step();
    }
    ASSERT_EQ(window->windowSize(), glm::ivec2(480, 800));
    EXPECT_EQ(Screen::width(), window->drawableSize().x);
    EXPECT_EQ(Screen::height(), window->drawableSize().y);
    // Draws a further frame once the size has settled, so that the screenshot shows the new size.
    Step();
    window_testing::Picture shot = Screenshot("resized.png");
    EXPECT_EQ(shot.width, Screen::width());
    EXPECT_EQ(shot.height, Screen::height());
}

}  // namespace
