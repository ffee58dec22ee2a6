/*
 * Makes the skin tiles at Start and hands each the address of its catalogue entry, since SkinMN
 * refuses a copy.
 */
#include "economy/load_skins.h"

#include "economy/skin_mn.h"

namespace game {

void LoadSkins::Start() {
    CreateSkinItem();
}

void LoadSkins::CreateSkinItem() {
    SkinMN::Instance->EnsureLoaded();
    for (Skin& skin : SkinMN::Instance->Data->ListCommonSkin)
        Instantiate(preItem, gameObject()).SetSkinData(&skin);
}

}  // namespace game
