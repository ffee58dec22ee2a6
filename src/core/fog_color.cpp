/*
 * Sets the fog from two colours; stored level 5 is the first to use the second.
 */
#include "core/fog_color.h"

#include "game_base/store_keys.h"
#include "platform/render/render_settings.h"

namespace game {

void FogColor::ChangeFogColor() {
    RenderSettings::SetFogColor(fogColor.at(Store::GetInt(keys::level, 0) > 4 ? 1 : 0));
}

}  // namespace game
