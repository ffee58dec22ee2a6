#pragma once

#include <string>

#include "content/components/traced_names.h"
#include "economy/chair_item.h"
#include "economy/skin_item.h"
#include "platform/object/template.h"

namespace content {

// Names a shop tile after its place in its container ("SkinTile1") and its parts after the tile
// ("SkinTile1Price"), and has them all report to the trace like the named screens.
class TileNames : public TracedLife {
public:
    std::string prefix;

    void Awake() override;
};

// The tiles the shop's containers fill themselves with: a card with the entry's picture (a
// dark card while locked), the lock mark, the selection mark, the price and the notice
// that flashes when the gold is short.
engine::Template<game::SkinItem> SkinTileTemplate();
engine::Template<game::ChairItem> ChairTileTemplate();

}  // namespace content
