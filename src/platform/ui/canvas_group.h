#pragma once

#include "platform/object/component.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Settings shared by everything under an object: alpha multiplies the colour of every graphic
// below it (groups nest by multiplying), `interactable` false disables every control below, and
// `blocksRaycasts` false lets the pointer pass through every graphic below to what lies behind.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void OnEnable() override { link_.Join(*this, &UiParts::groups); }
    void OnDisable() override { link_.Leave(*this, &UiParts::groups); }

private:
    UiPartLink<CanvasGroup> link_;
};

}  // namespace engine
