#pragma once

#include "economy/chair_item.h"
#include "economy/skin_data.h"

namespace game {

// A container of the shop that fills itself with one tile per chair, in catalogue order.
class LoadChairs : public Component {
public:
    Template<ChairItem> preItem;
    ChairType chType = ChairType::COMMON;  // the tab it sits in; entries carry no rarity

    void Start() override;

private:
    void CreateChairItem();
};

}  // namespace game
