#pragma once

#include "economy/catalogue_tile.h"

namespace game {

// A shop tile for one skin: its price in plain gold.
class SkinItem : public CatalogueTile<SkinItem, Skin> {
public:
    Skin* skin = nullptr;

    void SetSkinData(Skin* entry);
    // The tile's button: select an unlocked skin, or unlock a locked one when the gold is there.
    void SelectItem();

protected:
    Skin* Bound() const override { return skin; }
    bool IsCurrent(const Skin& entry) const override;
    std::string PriceLabel(const Skin& entry) const override;
    void Choose(Skin& entry) override;
    void Buy(Skin& entry) override;
};

}  // namespace game
