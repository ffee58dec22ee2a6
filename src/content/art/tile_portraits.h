#pragma once

#include <memory>

#include "content/formats/catalogue_file.h"
#include "platform/render/sprite.h"

namespace content {

// Tile pictures drawn in 2D, for runs without GL: a square of `size` pixels with the entry's
// backdrop. A skin is a head-and-shoulders portrait with its face, hair and accessory; a chair is
// a front view of its design.
std::shared_ptr<engine::Sprite> PaintSkinPortrait(const SkinFileEntry& entry, int size);
std::shared_ptr<engine::Sprite> PaintChairPortrait(const ChairFileEntry& entry, int size);

}  // namespace content
