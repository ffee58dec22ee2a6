#include "frontend/i_pop_up.h"

#include "frontend/sound_mn.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {
constexpr float kClosedScale = 0.2f;
constexpr float kCloseSeconds = 0.2f;
}  // namespace

void IPopUp::ShrinkThen(std::function<void(GameObject&)> done) {
    SoundMN::Click();
    Ref<GameObject> popUp = gameObject();
    Tweens::Scale(transform(), kClosedScale, kCloseSeconds)
        .OnComplete([popUp, done = std::move(done)] {
            if (popUp)
                done(*popUp);
        });
}

void IPopUp::Close() {
    ShrinkThen([](GameObject& popUp) { popUp.SetActive(false); });
}

void IPopUp::Destroy() {
    ShrinkThen([](GameObject& popUp) { engine::Destroy(popUp); });
}

}  // namespace game
