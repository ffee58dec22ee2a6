#include "frontend/loading.h"

#include "frontend/scene_mn.h"

namespace game {

void Loading::Start() {
    StartRoutine(FillThenLoad());
}

Routine Loading::FillThenLoad() {
    Ref<Slider> slider = GetComponent<Slider>();
    co_await NextFrame{};
    while (slider->value() < slider->maxValue) {
        slider->SetValue(slider->value() + Step(*slider));
        co_await NextFrame{};
    }
    SceneMN::LoadScene(SceneName::MainScene);
}

float Loading::Step(const Slider& slider) const {
    // Dividing by a time of zero or less would give an endless or a NaN bar that never loads.
    if (!(loadingTime > 0.0f))
        return slider.maxValue - slider.minValue;
    return Time::deltaTime() / loadingTime;
}

}  // namespace game
