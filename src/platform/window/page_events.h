#pragma once

#include <functional>

#include "platform/system/portrait_fit.h"

namespace engine {

class World;

// The browser's counterpart of WindowEvents: the page's touch and mouse events drive the one
// pointer (the first finger down is the pointer, later fingers are ignored until it lifts or
// the system cancels it),
// a hidden text box carries typing and the phone's keyboard to TextInput while a field wants
// them, the page's visibility pauses and resumes the application, and the canvas is kept fitted
// to the viewport at the portrait shape and the device's pixel ratio.
class PageEvents {
public:
    // `hidden` runs when the page goes out of sight, before the application hears it.
    PageEvents(World& world, std::function<void()> hidden);
    ~PageEvents();
    PageEvents(const PageEvents&) = delete;
    PageEvents& operator=(const PageEvents&) = delete;

    // Before each frame: refits the canvas when the viewport changed, and follows the text
    // field's wish for the keyboard, handing over what was typed.
    void BeforeFrame();

    // Where a pixel of the game (origin bottom left) is on the page, in CSS pixels.
    glm::vec2 ToPage(glm::vec2 pixel) const { return fit_.ToPage(pixel); }

    // For the handlers.
    void Press(glm::vec2 client);
    void Move(glm::vec2 client);
    void Release(glm::vec2 client);
    void Cancel(glm::vec2 client);
    bool fingerDown() const { return fingerDown_; }
    long finger() const { return finger_; }
    void SetFinger(bool down, long id) {
        fingerDown_ = down;
        finger_ = id;
    }
    void VisibilityChanged(bool hidden);

private:
    void Refit();
    void FollowTextInputWish();

    World& world_;
    std::function<void()> hidden_;
    PortraitFit fit_;
    glm::vec2 viewport_{-1.0f};
    double ratio_ = 0.0;
    bool fingerDown_ = false;
    long finger_ = 0;
    bool textInputOn_ = false;
};

}  // namespace engine
