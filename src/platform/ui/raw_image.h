#pragma once

#include "platform/render/render_texture.h"
#include "platform/ui/graphic.h"

namespace engine {

// Shows a render texture, what a camera draws into it, stretched over the rect and tinted by
// the colour; a plain colour until it has one.
class RawImage final : public Graphic {
public:
    RawImage() : Graphic(true) {}

    RenderTextureRef texture;

    bool FillDrawItem(UiDrawItem& item) const override;
};

}  // namespace engine
