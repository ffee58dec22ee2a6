#pragma once

#include "economy/skin_select_mn.h"
#include "platform/object/game_object.h"
#include "platform/object/template.h"
#include "platform/render/render_texture.h"

namespace content {

// The shop's preview stand, measured as the shop measures it: in stand units, the panel's own
// scale. The shop keeps a skin model's own place and size on the stand and scales and lifts a
// chair to its footing, so the skin models come built at stand size, standing on the step the
// chairs are lifted to.
namespace stand {
inline constexpr float kUnitsPerMetre = game::SkinSelectMN::kChairScale;
inline constexpr float kStep = game::SkinSelectMN::kChairLift.y;
}  // namespace stand

// A model made in metres, set up for the stand: scaled to stand units and standing on its step.
engine::ObjectTemplate OnStand(const engine::ObjectTemplate& model);

struct PreviewStand {
    engine::GameObject* stand = nullptr;  // the turning Container the shop puts models on
    engine::RenderTextureRef picture;     // what the stand's camera sees
};

// The stand and its camera under `parent`, on the preview layer, framing a skin or a chair on
// the step. The main camera must leave that layer out.
PreviewStand BuildPreviewStand(engine::Transform& parent, int pictureSize);

}  // namespace content
