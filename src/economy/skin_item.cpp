/*
 * Gives the shared tile its skin steps: Draw asks for the mark and label, Tap for the selection or
 * the purchase.
 */
#include "economy/skin_item.h"

#include "economy/skin_select_mn.h"

namespace game {

void SkinItem::SetSkinData(Skin* entry) {
    skin = entry;
    Draw();
}

void SkinItem::SelectItem() {
    Tap();
}

bool SkinItem::IsCurrent(const Skin& entry) const {
    return &entry == SkinMN::Instance->currentSkin;
}

std::string SkinItem::PriceLabel(const Skin& entry) const {
    return std::to_string(entry.priceUnlock);
}

void SkinItem::Choose(Skin& entry) {
    SkinMN::Instance->UpdateCurrSkin(entry);
    SkinSelectMN::Instance->ShowSkinModel(&entry);
}

void SkinItem::Buy(Skin& entry) {
    // UnLockSkin doesn't check the balance; Tap has already compared this same price with the
    // wallet.
    SkinMN::Instance->UnLockSkin(entry, entry.priceUnlock);
}

}  // namespace game
