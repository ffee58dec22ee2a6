/*
 * Forwards the call to the VibrationDevice of the current world.
 */
#include "platform/audio/vibration_device.h"
#include "platform/runtime/world.h"

namespace engine {

void Handheld::Vibrate() {
    World::Current().GetSubsystem<VibrationDevice>().Vibrate();
}

}  // namespace engine
