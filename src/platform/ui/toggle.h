#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

// An on/off switch that flips on each click.
//
// SetIsOn from code notifies onValueChanged exactly as a click does, and like a click only when
// the value changes. SetIsOnWithoutNotify shows a value (a stored setting, say) without anyone
// reacting to it.
class Toggle final : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    // The check mark: drawn only while the toggle is on.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;

protected:
    void OnClick() override { SetIsOn(!isOn_); }

private:
    void ShowState();

    bool isOn_ = false;
};

}  // namespace engine
