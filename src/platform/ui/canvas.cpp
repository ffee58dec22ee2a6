/*
 * Turns canvas units into target space: screen pixels through one uniform scale, or world space
 * unchanged. The scale comes from the current screen size on each call, so a resize needs no
 * notice. Enabling joins the object's rect and registers with the UiSystem, and disabling undoes
 * both.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

float Canvas::ScaleFor(int screenWidth, int screenHeight) {
    // A 1440 × 1920 screen gives min(2, 1.5) = 1.5, so the canvas becomes 960 × 1280 units.
    return std::min(static_cast<float>(screenWidth) / Screen::kReferenceWidth,
                    static_cast<float>(screenHeight) / Screen::kReferenceHeight);
}

float Canvas::scaleFactor() const {
    return isScreenSpace() ? ScaleFor(Screen::width(), Screen::height()) : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (const RectTransform* r = RequireRect(*this).parentRect(); r; r = r->parentRect()) {
        if (!r->parts().canvases.empty())
            return false;
    }
    return true;
}

glm::vec2 Canvas::screenSizeInUnits() const {
    return glm::vec2(Screen::width(), Screen::height()) / scaleFactor();
}

glm::mat4 Canvas::TargetFromWorld() {
    if (!isScreenSpace())
        return glm::mat4(1.0f);
    const RectTransform& rect = RequireRect(*this);
    const float scale = scaleFactor();
    // The canvas's lower left corner lands on the screen's, whatever its pivot.
    glm::mat4 toScreen = glm::scale(glm::mat4(1.0f), {scale, scale, 1.0f}) *
                         glm::translate(glm::mat4(1.0f), glm::vec3(rect.pivot * rect.size(), 0.0f));
    // The inverse cancels the canvas's own Transform, leaving each element's pose relative to the
    // canvas.
    return toScreen * glm::inverse(transform().localToWorldMatrix());
}

void Canvas::OnEnable() {
    link_.Join(*this, &UiParts::canvases);
    World::Current().GetSubsystem<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    link_.Leave(*this, &UiParts::canvases);
    // Find, unlike the Get used when enabling, lets the canvas be disabled when no UiSystem
    // exists.
    if (auto* ui = World::Current().FindSubsystem<UiSystem>())
        ui->RemoveCanvas(*this);
}

}  // namespace engine
