#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

// Clicks when the pointer is pressed and then released on it, while it is interactable.
class Button final : public Selectable {
public:
    UiEvent<> onClick;

protected:
    void OnClick() override { onClick.Invoke(); }
};

}  // namespace engine
