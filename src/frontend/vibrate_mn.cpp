/*
 * Virate is the live copy of the stored setting: Start fills it, SetVibrate changes both, and
 * DoVibrate consults only the copy.
 */
#include "frontend/vibrate_mn.h"

#include "game_base/store_keys.h"
#include "platform/audio/vibration_device.h"

namespace game {

void VibrateMN::Start() {
    // A missing key means on.
    Virate = engine::Store::GetInt(keys::vibrate, 1);
}

void VibrateMN::SetVibrate(bool canVibrate) {
    Virate = canVibrate ? 1 : 0;
    engine::Store::SetInt(keys::vibrate, Virate);
}

bool VibrateMN::IsVirate() const {
    return Virate == 1;
}

void VibrateMN::DoVibrate() {
    if (Virate == 1)
        engine::Handheld::Vibrate();
}

}  // namespace game
