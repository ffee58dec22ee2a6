#pragma once

#include <memory>

#include "economy/skin_data.h"

namespace content {

// The catalogue with every entry's race model, shop model and tile picture.
std::shared_ptr<game::SkinData> BuildCatalogue();

}  // namespace content
