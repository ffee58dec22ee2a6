#pragma once

#include "platform/runtime/subsystem.h"

struct _SDL_GameController;

namespace engine {

class World;

// The device's one standard short vibration. On the desktop a windowed world rumbles the first
// game controller it finds and does nothing without one; in the browser the phone vibrates for
// kMilliseconds where the page may; a headless world never touches SDL. Every request is traced
// as `vibrate`.
class VibrationDevice final : public Subsystem {
public:
    // Both motors, a little under full strength, for a quarter of a second.
    static constexpr int kStrength = 0xC000;
    static constexpr int kMilliseconds = 250;

    explicit VibrationDevice(World& world);
    ~VibrationDevice() override;
    VibrationDevice(const VibrationDevice&) = delete;
    VibrationDevice& operator=(const VibrationDevice&) = delete;

    void Vibrate();

private:
    // The open controller, reopening when it was unplugged; null when there is none.
    _SDL_GameController* Controller();

    World& world_;
    bool sdlStarted_ = false;
    _SDL_GameController* controller_ = nullptr;
};

namespace Handheld {
// Vibrates the device of the current world once.
void Vibrate();
}  // namespace Handheld

}  // namespace engine
