#pragma once

#include "economy/skin_data.h"
#include "economy/skin_item.h"

namespace game {

// A container of the shop that fills itself with one tile per skin, in catalogue order.
class LoadSkins : public Component {
public:
    SkinType type = SkinType::COMMON;  // the tab it sits in; entries carry no rarity
    Template<SkinItem> preItem;

    void Start() override;

private:
    void CreateSkinItem();
};

}  // namespace game
