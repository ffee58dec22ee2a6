#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace engine {

// A rectangle of colour, or a picture tinted by the colour: panels, icons, backgrounds.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    SpriteRef sprite;
    // Shows the whole picture at its own aspect ratio, centred in the rect, instead of
    // stretching it to the rect.
    bool preserveAspect = false;

    bool FillDrawItem(UiDrawItem& item) const override;
};

}  // namespace engine
