/*
 * Pump empties SDL's event queue and turns what it finds into calls on PointerInput, TextInput,
 * Screen and the world's pause state. Mouse and finger points use different units, so each has its
 * own conversion to drawable pixels with y pointing up. The wish for text input is read after the
 * queue is empty, so a field that starts wanting text gets it from the next Pump on. Until then
 * textInputOn_ is false and typing is dropped.
 */
#include "platform/window/window_events.h"

#include <SDL.h>

#include "platform/input/pointer_input.h"
#include "platform/render/gl_surface.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"

namespace engine {

namespace {
// Leaves `out` untouched when it returns false, so callers may read it only after true.
bool EditingKey(SDL_Keycode key, TextInput::Key& out) {
    switch (key) {
        case SDLK_BACKSPACE:
            out = TextInput::Key::Backspace;
            return true;
        case SDLK_DELETE:
            out = TextInput::Key::Delete;
            return true;
        case SDLK_LEFT:
            out = TextInput::Key::Left;
            return true;
        case SDLK_RIGHT:
            out = TextInput::Key::Right;
            return true;
        case SDLK_HOME:
            out = TextInput::Key::Home;
            return true;
        case SDLK_END:
            out = TextInput::Key::End;
            return true;
        // The main and the keypad Enter both act as Return.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = TextInput::Key::Return;
            return true;
        case SDLK_ESCAPE:
            out = TextInput::Key::Escape;
            return true;
        default:
            return false;
    }
}
}  // namespace

// For a 400x800 window with an 800x1600 drawable the scale is 2, so the point (100, 200) becomes
// (200, 1600 - 400) = (200, 1200).
glm::vec2 WindowEvents::ToPixels(float x, float y) const {
    glm::vec2 window = surface_.windowSize();
    glm::vec2 drawable = surface_.drawableSize();
    // A window without width or height would divide by zero; it gets a scale of 1 instead.
    glm::vec2 scale = window.x > 0 && window.y > 0 ? drawable / window : glm::vec2(1.0f);
    return {x * scale.x, drawable.y - y * scale.y};
}

// On an 800x1600 drawable the finger point (0.25, 0.25) becomes (200, 1200). The window's size is
// not needed, as the fractions apply to the drawable directly.
glm::vec2 WindowEvents::FingerToPixels(float x, float y) const {
    glm::vec2 drawable = surface_.drawableSize();
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

void WindowEvents::FollowTextInputWish(World& world) {
    bool wanted = world.GetSubsystem<TextInput>().wanted();
    if (wanted == textInputOn_)
        return;
    // SDL is told only when the wish changes; on phones these calls show and hide the on-screen
    // keyboard.
    textInputOn_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool WindowEvents::Pump(World& world) {
    PointerInput& pointer = world.GetSubsystem<PointerInput>();
    TextInput& text = world.GetSubsystem<TextInput>();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events still queued behind it are handled
                // before Pump reports the close.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse events; the finger events below handle them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    pointer.Press(
                        ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                } else {
                    pointer.Release(
                        ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                pointer.Move(
                    ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
                if (fingerDown_)
                    break;  // one pointer: later fingers are ignored
                // A separate flag marks the pointer as held, so no finger id has to be reserved to
                // mean "none".
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                pointer.Press(FingerToPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    pointer.Move(FingerToPixels(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    // A second finger that is still down does not take over; the next press needs
                    // a new SDL_FINGERDOWN.
                    fingerDown_ = false;
                    pointer.Release(FingerToPixels(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_TEXTINPUT:
                // Text that was queued before the field gave up its wish can still arrive; the
                // flag as last set decides.
                if (textInputOn_)
                    text.Type(e.text.text);
                break;
            case SDL_TEXTEDITING:
                // Unfinished input-method text is kept apart from typed text; once committed it
                // arrives as SDL_TEXTINPUT.
                if (textInputOn_)
                    text.SetComposition(e.edit.text);
                break;
            case SDL_KEYDOWN: {
                // Starts without a value; the && below reads it only after EditingKey has filled
                // it.
                TextInput::Key key;
                if (textInputOn_ && EditingKey(e.key.keysym.sym, key))
                    text.PressKey(key);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // One switch away can raise both events, so SetApplicationPaused may be called
                    // repeatedly with the same value.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        world.SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        world.SetApplicationPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // The drawable's size is used, not the event's own numbers, which are in
                        // window units; Screen then matches the pixels that ToPixels yields.
                        glm::ivec2 size = surface_.drawableSize();
                        Screen::SetSize(size.x, size.y);
                        break;
                    }
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                    default:
                        break;
                }
                break;
            // Mobile systems announce leaving and returning through these events, besides any
            // window events.
            case SDL_APP_WILLENTERBACKGROUND:
                world.SetApplicationPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                world.SetApplicationPaused(false);
                break;
            default:
                break;
        }
    }
    FollowTextInputWish(world);
    return open;
}

}  // namespace engine
