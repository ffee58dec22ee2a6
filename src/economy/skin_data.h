#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/template.h"
#include "platform/render/sprite.h"

namespace game {

// The shop's rarity tabs. Entries carry no rarity; note the two spellings of the fourth value.
enum class SkinType : std::int32_t { COMMON = 0, RARE = 1, LEGENDARY = 2, ULTRALEGENDRY = 3 };
enum class ChairType : std::int32_t { COMMON = 0, RARE = 1, LEGENDARY = 2, ULTRALEGENDARY = 3 };

// What a skin and a chair have in common. The two lock flags are overwritten from the saved
// state when the catalogue loads and change as the player unlocks and selects.
struct CatalogueEntry {
    int priceUnlock = 0;
    // Put on a racer in the race.
    engine::ObjectTemplate model;
    // The animated preview in the shop.
    engine::ObjectTemplate animatedModel;
    // The shop tile's picture once the entry is unlocked.
    engine::SpriteRef sprite;
    bool isLock = false;
    bool isCurrent = false;
    // For logs and the art code; not part of the saved state.
    std::string name;
};

struct Skin : CatalogueEntry {};
struct Chairs : CatalogueEntry {};

// The catalogue asset. SkinMN and the shop hold pointers into the two lists, so their length
// is fixed once a SkinMN has loaded them.
struct SkinData {
    // Catalogue-wide price; each entry has its own, which is what the shop charges.
    int priceUnlock = 0;
    std::vector<Skin> ListCommonSkin;
    std::vector<Chairs> ListCommonChair;
};

}  // namespace game
