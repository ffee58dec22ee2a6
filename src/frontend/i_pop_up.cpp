/*
 * Both ways of closing share ShrinkThen and differ only in the last step they hand it.
 */
#include "frontend/i_pop_up.h"

#include "frontend/do_animation.h"
#include "frontend/sound_mn.h"

namespace game {

namespace {
constexpr float kClosedScale = 0.2f;
}  // namespace

void IPopUp::ShrinkThen(std::function<void(GameObject&)> done) {
    SoundMN::Click();
    Ref<GameObject> popUp = gameObject();
    DoAnimation::ScaleTo(transform(), kClosedScale, [popUp, done = std::move(done)] {
        if (popUp)
            done(*popUp);
    });
}

void IPopUp::Close() {
    ShrinkThen([](GameObject& popUp) { popUp.SetActive(false); });
}

void IPopUp::Destroy() {
    // The engine:: prefix is needed, since a plain Destroy here would name this class's own
    // method.
    ShrinkThen([](GameObject& popUp) { engine::Destroy(popUp); });
}

}  // namespace game
