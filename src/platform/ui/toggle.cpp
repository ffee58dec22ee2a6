/*
 * Holds the on/off state and mirrors it onto the check mark, notifying listeners only through
 * SetIsOn.
 */
#include "platform/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::Awake() {
    Selectable::Awake();
    // Makes the mark match the initial state.
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get())
        mark->SetEnabled(isOn_);
}

}  // namespace engine
