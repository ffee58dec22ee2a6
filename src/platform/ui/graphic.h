#pragma once

#include "platform/object/component.h"
#include "platform/render/color.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/rect_transform.h"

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

    // Fills in what it draws (the kind, and the picture or the text) on an item whose place and
    // colour are set; false when there is nothing to draw.
    virtual bool FillDrawItem(UiDrawItem& item) const = 0;

    void OnEnable() override { link_.Join(*this, &UiParts::graphics); }
    void OnDisable() override { link_.Leave(*this, &UiParts::graphics); }

protected:
    explicit Graphic(bool raycastByDefault) : raycastTarget(raycastByDefault) {}

private:
    UiPartLink<Graphic> link_;
};

// Whether every CanvasGroup on the element's object or above lets the elements under it react.
bool GroupsAllowInteraction(const Component& element);

}  // namespace engine
