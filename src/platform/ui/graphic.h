#pragma once

#include "platform/object/component.h"
#include "platform/render/color.h"

namespace engine {

// Something a UI element draws: the base of Image and Text. Its colour is multiplied by the tint
// of a Selectable that targets it and by the alpha of the CanvasGroups above it.
class Graphic : public Component {
public:
    Color color = colors::white;
    // Whether the pointer can hit it. A hit blocks the world under it even when nothing on the
    // element reacts, as a panel should.
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

protected:
    explicit Graphic(bool raycastByDefault) : raycastTarget(raycastByDefault) {}
};

// Whether every CanvasGroup on the object or above lets the elements under it react.
bool GroupsAllowInteraction(const Component& element);

}  // namespace engine
