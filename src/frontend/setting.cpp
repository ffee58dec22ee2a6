#include "frontend/setting.h"

#include "frontend/sound_mn.h"
#include "frontend/vibrate_mn.h"

namespace game {

void Setting::OnEnable() {
    // Showing the state is not a change: nothing plays and nothing is stored on opening.
    tgSound->SetIsOnWithoutNotify(!SoundMN::Instance->Mute());
    tgVibrate->SetIsOnWithoutNotify(VibrateMN::Instance->Virate == 1);
}

void Setting::OnChangeVolume() {
    SoundMN::Click();
    SoundMN::Instance->Mute(!tgSound->isOn());
}

void Setting::OnChangeVibrate() {
    SoundMN::Click();
    VibrateMN::Instance->SetVibrate(tgVibrate->isOn());
}

}  // namespace game
