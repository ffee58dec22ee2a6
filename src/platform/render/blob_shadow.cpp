/*
 * Derives the disc's size and opacity from the object's height, and keeps the component in the
 * current render list while enabled.
 */
#include "platform/render/blob_shadow.h"

#include <algorithm>

#include "platform/object/transform.h"
#include "platform/render/render_list.h"

namespace engine {

float BlobShadow::HeightFraction() const {
    float height = transform().position().y - groundHeight;
    if (height < 0.0f || fadeHeight <= 0.0f)
        return 1.0f;
    // At height 1.5 with the defaults this is 0.5, giving radius 0.45 and opacity 0.225.
    return std::min(height / fadeHeight, 1.0f);
}

float BlobShadow::CurrentRadius() const {
    return radius * (1.0f - 0.5f * HeightFraction());
}

float BlobShadow::CurrentOpacity() const {
    return opacity * (1.0f - HeightFraction());
}

void BlobShadow::OnEnable() {
    RenderList::Enlist(CurrentRenderList().shadows, this);
}
void BlobShadow::OnDisable() {
    RenderList::Delist(CurrentRenderList().shadows, this);
}

}  // namespace engine
