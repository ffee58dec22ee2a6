/*
 * Feeds the page's touch, mouse, typing and visibility events into the world's PointerInput,
 * TextInput and pause state. Pointer events arrive in free functions that recover the PageEvents
 * from `self`, and its methods map client coordinates through fit_. Typing takes a longer way:
 * JavaScript listeners queue it in Module.swivelTyped, and BeforeFrame drains the queue.
 * BeforeFrame also refits the canvas, so it has to run every frame for either to follow the page.
 */
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <array>

#include "platform/audio/openal_audio_backend.h"
#include "platform/input/pointer_input.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"
#include "platform/window/page_events.h"

namespace engine {

namespace {
// A CSS selector, as the html5.h calls expect; PlaceCanvas finds the same element by its plain id.
constexpr const char* kCanvas = "#canvas";

// The hidden text box the phone's keyboard types into. Characters are taken out as they come, so
// the box stays empty and our own field keeps the text; editing keys go by name.
// clang-format off
EM_JS(void, InstallTextEntry, (), {
    var box = document.getElementById("text-entry");
    if (!box) {
        // Made only when the page has no element with this id.
        box = document.createElement("input");
        box.id = "text-entry";
        box.type = "text";
        box.autocomplete = "off";
        box.setAttribute("aria-label", "Your name");
        box.setAttribute("autocapitalize", "off");
        // Nearly invisible but still rendered, because an element with display:none cannot take
        // the focus.
        box.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0";
        document.body.appendChild(box);
    }
    Module.swivelTyped = [];
    var keys = ["Backspace", "Delete", "ArrowLeft", "ArrowRight", "Home", "End", "Enter", "Escape"];
    box.addEventListener("beforeinput", function(e) {
        // Only plain insertion is taken here. Text still being composed arrives with another
        // inputType and is left to the box until compositionend.
        if (e.inputType === "insertText" && e.data) {
            Module.swivelTyped.push(e.data);
            e.preventDefault();
        }
    });
    box.addEventListener("compositionend", function(e) {
        // The finished composition is queued as one piece. The browser has already written it into
        // the box, so the box is emptied by hand.
        if (e.data) Module.swivelTyped.push(e.data);
        box.value = "";
    });
    box.addEventListener("keydown", function(e) {
        // The index is what reaches C++, so `keys` and kKeys must keep the same order: "ArrowLeft"
        // is 2, and kKeys[2] is Left. Other keys pass through, as they may insert text.
        var key = keys.indexOf(e.key);
        if (key < 0) return;
        Module.swivelTyped.push(key);
        e.preventDefault();
    });
});
// clang-format on

// clang-format off
EM_JS(void, FocusTextEntry, (int on), {
    var box = document.getElementById("text-entry");
    if (!box)
        return;
    if (on)
        box.focus({preventScroll: true});
    else
        box.blur();
});
// clang-format on

// The next thing typed: -1 when nothing is left, the index of an editing key, or kTyped with
// the text (cut to fit) in `buffer`.
constexpr int kTyped = 1000;
// clang-format off
EM_JS(int, NextTyped, (char* buffer, int capacity), {
    if (!Module.swivelTyped || Module.swivelTyped.length === 0)
        return -1;
    var next = Module.swivelTyped.shift();
    if (typeof next === "number")
        return next;
    stringToUTF8(next, buffer, capacity);
    return 1000;
});
// clang-format on

// clang-format off
EM_JS(double, ViewportWidth, (), { return window.innerWidth; });
EM_JS(double, ViewportHeight, (), { return window.innerHeight; });

EM_JS(void, PlaceCanvas, (double left, double top, double width, double height), {
    var style = document.getElementById("canvas").style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
});
// clang-format on

constexpr std::array kKeys = {TextInput::Key::Backspace, TextInput::Key::Delete,
                              TextInput::Key::Left,      TextInput::Key::Right,
                              TextInput::Key::Home,      TextInput::Key::End,
                              TextInput::Key::Return,    TextInput::Key::Escape};

// `self` is the `this` that the constructor registers with each callback that uses it.
PageEvents& Of(void* self) {
    return *static_cast<PageEvents*>(self);
}

// Without `ours` the first changed touch will do and `id` is ignored. With it only that finger
// counts: if finger 3 is followed and only finger 5 moved, the result is null.
const EmscriptenTouchPoint* Changed(const EmscriptenTouchEvent& e, bool ours, long id) {
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (t.isChanged && (!ours || t.identifier == id))
            return &t;
    }
    return nullptr;
}

glm::vec2 Client(const EmscriptenTouchPoint& t) {
    return {static_cast<float>(t.clientX), static_cast<float>(t.clientY)};
}

glm::vec2 Client(const EmscriptenMouseEvent& e) {
    return {static_cast<float>(e.clientX), static_cast<float>(e.clientY)};
}

// Follows one finger: a touchstart claims it when none is held, and its end or cancel frees it. A
// finger that was already down does not take over then, since only a new touchstart claims.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    PageEvents& page = Of(self);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (!page.fingerDown()) {
            if (const EmscriptenTouchPoint* t = Changed(*e, false, 0)) {
                page.SetFinger(true, t->identifier);
                page.Press(Client(*t));
            }
        }
    } else if (page.fingerDown()) {
        if (const EmscriptenTouchPoint* t = Changed(*e, true, page.finger())) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                page.Move(Client(*t));
            } else {
                page.SetFinger(false, 0);
                // A cancel is the system taking the touch, not the player letting go.
                if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
                    page.Cancel(Client(*t));
                else
                    page.Release(Client(*t));
            }
        }
    }
    // Audio may start only from a gesture that lifts the finger.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND)
        OpenAlAudioBackend::ResumeAfterGesture();
    // Taken: no scrolling, zooming or mouse events made up from the touch. A cancel cannot be
    // taken, and the browser complains on the console if asked to.
    return type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    PageEvents& page = Of(self);
    // `button` describes presses and releases, so a move passes whatever it holds.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
        return EM_FALSE;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            page.Press(Client(*e));
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            page.Move(Client(*e));
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            page.Release(Client(*e));
            OpenAlAudioBackend::ResumeAfterGesture();
            break;
        default:
            break;
    }
    // Taking the press stops the browser's default action, which could move the focus away from
    // the hidden text box. Moves and releases stay available to the page.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

// Keys are used here only to wake the audio. Returning false lets the key go on to the text box,
// whose own listeners queue it.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent*, void*) {
    OpenAlAudioBackend::ResumeAfterGesture();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    Of(self).VisibilityChanged(e->hidden);
    return EM_FALSE;
}
}  // namespace

PageEvents::PageEvents(World& world, std::function<void()> hidden)
    : world_(world), hidden_(std::move(hidden)) {
    InstallTextEntry();
    // The browser keeps `this` from here on, so the object must stay at its address until the
    // destructor has removed the callbacks.
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    // Moves and the release count wherever the mouse is, as a drag may leave the canvas.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    // Gives fit_ a real mapping before the first pointer event needs it. viewport_ starts at -1,
    // so this first call does not return early.
    Refit();
}

PageEvents::~PageEvents() {
    // Removes all listeners set through html5.h, not just the ones registered above.
    emscripten_html5_remove_all_event_listeners();
}

void PageEvents::Press(glm::vec2 client) {
    world_.GetSubsystem<PointerInput>().Press(fit_.ToPixels(client));
}

void PageEvents::Move(glm::vec2 client) {
    world_.GetSubsystem<PointerInput>().Move(fit_.ToPixels(client));
}

void PageEvents::Release(glm::vec2 client) {
    world_.GetSubsystem<PointerInput>().Release(fit_.ToPixels(client));
}

void PageEvents::Cancel(glm::vec2 client) {
    world_.GetSubsystem<PointerInput>().Cancel(fit_.ToPixels(client));
}

void PageEvents::VisibilityChanged(bool hidden) {
    // Runs only on hiding and may be empty; coming back just lifts the pause.
    if (hidden && hidden_)
        hidden_();
    world_.SetApplicationPaused(hidden);
}

void PageEvents::BeforeFrame() {
    Refit();
    FollowTextInputWish();
}

void PageEvents::Refit() {
    const glm::vec2 viewport(ViewportWidth(), ViewportHeight());
    const double ratio = emscripten_get_device_pixel_ratio();
    // The ratio is compared too, because moving the window to another display can change it while
    // the viewport stays the same.
    if (viewport == viewport_ && ratio == ratio_)
        return;
    viewport_ = viewport;
    ratio_ = ratio;
    fit_ = FitPortrait(viewport, ratio);
    // The CSS size sets how large the canvas appears, and fit_.pixels how many pixels it is drawn
    // with. Screen gets the latter, the same units the pointer is mapped to.
    PlaceCanvas(fit_.offset.x, fit_.offset.y, fit_.size.x, fit_.size.y);
    emscripten_set_canvas_element_size(kCanvas, fit_.pixels.x, fit_.pixels.y);
    Screen::SetSize(fit_.pixels.x, fit_.pixels.y);
}

void PageEvents::FollowTextInputWish() {
    TextInput& text = world_.GetSubsystem<TextInput>();
    // Acts only when the wish changes, so the box is not focused or blurred again every frame.
    if (text.wanted() != textInputOn_) {
        textInputOn_ = text.wanted();
        FocusTextEntry(textInputOn_);
    }
    // Room for 255 bytes of UTF-8 and the terminator; NextTyped cuts a longer piece to fit.
    char buffer[256];
    // Typing "a" and then Enter gives 1000 with "a" in the buffer, then 6, which is kKeys[6],
    // Return, and then -1, which ends the loop.
    for (int next = NextTyped(buffer, sizeof buffer); next >= 0;
         next = NextTyped(buffer, sizeof buffer)) {
        // Skips rather than stops, so the queue still empties and stray typing does not turn up in
        // the next field that wants text.
        if (!textInputOn_)
            continue;
        if (next == kTyped) {
            text.Type(buffer);
        } else if (static_cast<size_t>(next) < kKeys.size()) {
            text.PressKey(kKeys[static_cast<size_t>(next)]);
        }
    }
}

}  // namespace engine
