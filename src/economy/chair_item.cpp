/*
 * Supplies the chair steps that the shared Draw and Tap call back into, passing selection and
 * purchase on to SkinMN.
 */
#include "economy/chair_item.h"

#include "economy/skin_select_mn.h"

namespace game {

void ChairItem::SetChairData(Chairs* entry) {
    chair = entry;
    Draw();
}

void ChairItem::SelectChairItem() {
    Tap();
}

bool ChairItem::IsCurrent(const Chairs& entry) const {
    // Compared by address, so the bound entry has to be the catalogue's own object.
    return &entry == SkinMN::Instance->currentChair;
}

std::string ChairItem::PriceLabel(const Chairs& entry) const {
    return std::to_string(entry.priceUnlock) + " $";
}

void ChairItem::Choose(Chairs& entry) {
    SkinMN::Instance->UpdateCurrChair(entry);
    SkinSelectMN::Instance->ShowChairModel(&entry);
}

void ChairItem::Buy(Chairs& entry) {
    SkinMN::Instance->UnlockChair(entry, entry.priceUnlock);
}

}  // namespace game
