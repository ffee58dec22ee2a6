#include "frontend/sound_mn.h"

#include "game_base/store_keys.h"

namespace game {

bool SoundMN::Mute() const {
    return audioSource->mute();
}

void SoundMN::Mute(bool value) {
    audioSource->SetMute(value);
    // The stored value is "sound on", the inverse of the flag.
    engine::Store::SetInt(keys::mute, value ? 0 : 1);
}

void SoundMN::Click() {
    PlayOn(&SoundMN::click);
}
void SoundMN::Win() {
    PlayOn(&SoundMN::win);
}
void SoundMN::Lose() {
    PlayOn(&SoundMN::lose);
}
void SoundMN::Collide() {
    PlayOn(&SoundMN::collide);
}
void SoundMN::SelectSkin() {
    PlayOn(&SoundMN::selectSkin);
}
void SoundMN::IncreaseGold() {
    PlayOn(&SoundMN::upGold);
}

void SoundMN::Start() {
    LoadVolumn();
}

void SoundMN::PlayOn(engine::AudioClipRef SoundMN::*which) {
    if (!Instance)
        return;
    SoundMN& sounds = *Instance.get();
    sounds.Play(sounds.*which);
}

void SoundMN::Play(const engine::AudioClipRef& clip) {
    if (!clip)
        return;
    audioSource->PlayOneShot(*clip);
}

// Only a stored 0 mutes: a missing key or any other value means sound on.
void SoundMN::LoadVolumn() {
    audioSource->SetMute(engine::Store::GetInt(keys::mute, 1) == 0);
}

}  // namespace game
