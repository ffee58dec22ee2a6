#include <emscripten/emscripten.h>

#include "platform/audio/vibration_device.h"
#include "platform/runtime/world.h"

namespace engine {

namespace {
// Phones that vibrate for web pages do so through the Vibration API; others ignore it.
EM_JS(void, VibratePhone, (int milliseconds), {
    if (navigator.vibrate)
        navigator.vibrate(milliseconds);
});
}  // namespace

VibrationDevice::VibrationDevice(World& world) : world_(world) {}

VibrationDevice::~VibrationDevice() = default;

void VibrationDevice::Vibrate() {
    world_.trace().Emit("vibrate");
    if (!world_.config().headless)
        VibratePhone(kMilliseconds);
}

}  // namespace engine
