/*
 * Reports a quad to draw even while no texture is set.
 */
#include "platform/ui/raw_image.h"

namespace engine {

bool RawImage::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawItem::Kind::Quad;
    item.renderTexture = texture;
    return true;
}

}  // namespace engine
