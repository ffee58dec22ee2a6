#pragma once

#include "economy/catalogue_tile.h"

namespace game {

// A shop tile for one chair: its price with a dollar sign.
class ChairItem : public CatalogueTile<ChairItem, Chairs> {
public:
    Chairs* chair = nullptr;

    void SetChairData(Chairs* entry);
    // The tile's button: select an unlocked chair, or unlock a locked one when the gold is there.
    void SelectChairItem();

protected:
    Chairs* Bound() const override { return chair; }
    bool IsCurrent(const Chairs& entry) const override;
    std::string PriceLabel(const Chairs& entry) const override;
    void Choose(Chairs& entry) override;
    void Buy(Chairs& entry) override;
};

}  // namespace game
