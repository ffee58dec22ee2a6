/*
 * Describes an image as a quad and, when asked, shrinks the quad to the sprite's aspect ratio.
 */
#include "platform/ui/image.h"

namespace engine {

namespace {
// The largest rect of the picture's aspect ratio centred in `r`.
Rect FitAspect(const Rect& r, const Sprite& sprite) {
    // Nothing can be fitted without an area, and the divisions below need non-zero heights.
    if (sprite.width <= 0 || sprite.height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    Rect fitted = r;
    // A square sprite in a 200 × 100 rect becomes 100 wide and moves right by 50.
    if (r.width / r.height > aspect) {
        fitted.width = r.height * aspect;
        fitted.x += (r.width - fitted.width) * 0.5f;
    } else {
        fitted.height = r.width / aspect;
        fitted.y += (r.height - fitted.height) * 0.5f;
    }
    return fitted;
}
}  // namespace

bool Image::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawItem::Kind::Quad;
    item.sprite = sprite;
    if (preserveAspect && sprite)
        item.rect = FitAspect(item.rect, *sprite);
    return true;
}

}  // namespace engine
