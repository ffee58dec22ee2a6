/*
 * Plays one fixed rumble on a game controller through SDL. The constructor starts SDL's controller
 * subsystem unless the world is headless, and that result gates all later use of SDL here. Each
 * request is traced first, then looks up a controller, which stays open between requests and is
 * closed before the subsystem is shut down.
 */
#include "platform/audio/vibration_device.h"

#include <SDL.h>

#include <string>

#include "platform/runtime/world.h"

namespace engine {

VibrationDevice::VibrationDevice(World& world)
    : Subsystem(SubsystemSlot::kVibration), world_(world) {
    if (world.config().headless)
        return;
    sdlStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!sdlStarted_) {
        world.log().Log(std::string("Vibration: no game controller support (") + SDL_GetError() +
                        "); vibrations are traced only");
    }
}

VibrationDevice::~VibrationDevice() {
    if (controller_)
        SDL_GameControllerClose(controller_);
    if (sdlStarted_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VibrationDevice::Vibrate() {
    world_.trace().Emit("vibrate");
    if (SDL_GameController* controller = Controller()) {
        // A controller without motors refuses; that is the "nothing otherwise" case too.
        SDL_GameControllerRumble(controller, kStrength, kStrength, kMilliseconds);
    }
}

SDL_GameController* VibrationDevice::Controller() {
    if (!sdlStarted_)
        return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_))
        return controller_;
    // An unplugged controller still holds its handle, so it is closed here; the loop below
    // searches only while the pointer is null.
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    // A controller that fails to open leaves the pointer null, so the search moves on to the next
    // index.
    for (int index = 0; index < SDL_NumJoysticks() && !controller_; ++index) {
        if (SDL_IsGameController(index))
            controller_ = SDL_GameControllerOpen(index);
    }
    return controller_;
}

}  // namespace engine
