#include <emscripten/emscripten.h>

#include "platform/audio/vibration_device.h"
#include "platform/runtime/world.h"

namespace engine {

namespace {
// Phones that vibrate for web pages do so through the Vibration API, and only once the player
// has touched the page; before that the browser refuses (and complains on the console).
// clang-format off
EM_JS(void, VibratePhone, (int milliseconds), {
    var touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && touched) navigator.vibrate(milliseconds);
});
// clang-format on
}  // namespace

VibrationDevice::VibrationDevice(World& world)
    : Subsystem(SubsystemSlot::kVibration), world_(world) {}

VibrationDevice::~VibrationDevice() = default;

void VibrationDevice::Vibrate() {
    world_.trace().Emit("vibrate");
    if (!world_.config().headless)
        VibratePhone(kMilliseconds);
}

}  // namespace engine
