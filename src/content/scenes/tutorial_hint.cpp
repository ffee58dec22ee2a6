#include "content/scenes/tutorial_hint.h"

#include <algorithm>
#include <cmath>

#include "content/art/ui_art.h"
#include "content/scenes/ui_kit.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace content {

namespace {
using engine::RectTransform;
using engine::Ref;
using glm::vec2;

// Where the hand presses, from the bottom centre of the screen: on the track right of the racer,
// far enough right that the arrow flies up past the end of the menu's name field, and high enough
// that the pulled hand stays above the play button while the hand at rest stays below the field.
constexpr vec2 kPress{276, 670};
// From the hand picture's centre to its fingertip.
constexpr vec2 kFingertip{-6, 66};
constexpr vec2 kHandSize{150, 150};
constexpr float kPull = 115;
constexpr float kArrowSmallest = 34, kArrowLargest = 72, kArrowFlight = 110;

// One round of the hint, in seconds: rest, pull, hold, let go and the arrow's flight, rest.
constexpr float kPullFrom = 0.15f, kPullTo = 0.95f, kLetGo = 1.35f, kFlown = 1.65f, kRound = 2.0f;

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

class PullHint : public engine::Component {
public:
    Ref<RectTransform> hand;
    Ref<RectTransform> band;
    Ref<RectTransform> arrow;
    Ref<engine::Image> arrowImage;

    // Each showing starts a round afresh.
    void OnEnable() override {
        clock_ = 0;
        Show();
    }
    void Update() override {
        clock_ = std::fmod(clock_ + engine::Time::deltaTime(), kRound);
        Show();
    }

private:
    void Show() {
        const float pulled =
            clock_ < kLetGo ? Smooth((clock_ - kPullFrom) / (kPullTo - kPullFrom)) : 0.0f;
        const float flight = clock_ >= kLetGo ? Smooth((clock_ - kLetGo) / (kFlown - kLetGo)) : 0;
        hand->SetAnchoredPosition(kPress - kFingertip - vec2(0, kPull * pulled));
        const float length = kPull * pulled;
        band->sizeDelta = {12, length};
        band->SetAnchoredPosition(kPress - vec2(0, length * 0.5f));
        band->gameObject().SetActive(length > 1);

        const bool flying = clock_ >= kLetGo && clock_ < kFlown;
        const float grown = flying ? 1.0f : pulled;
        const float side = kArrowSmallest + (kArrowLargest - kArrowSmallest) * grown;
        arrow->sizeDelta = {side, side};
        arrow->SetAnchoredPosition(kPress + vec2(0, 14 + side * 0.5f + kArrowFlight * flight));
        arrowImage->color.a = flying ? 1.0f - flight : grown;
        arrow->gameObject().SetActive(arrowImage->color.a > 0.01f);
    }

    float clock_ = 0;
};
}  // namespace

engine::GameObject& BuildTutorialHint(const std::string& name, RectTransform& panel) {
    RectTransform& hint = ui::Group(name, panel);
    engine::Image& band = ui::Card(name + "Band", hint, {12, 12}, engine::Hex(0xffffff, 0.9f),
                                   engine::Hex(0xffffff, 0.9f), 6);
    band.raycastTarget = false;
    engine::Image& arrow =
        ui::Picture(name + "Arrow", hint, art::LaunchArrow(), {kArrowLargest, kArrowLargest});
    engine::Image& hand = ui::Picture(name + "Picture", hint, art::Hand(), kHandSize);
    auto& pull = hint.gameObject().AddComponent<PullHint>();
    for (engine::Image* part : {&band, &arrow, &hand})
        ui::Place(ui::Rect(*part), ui::kBottom, kPress, ui::Rect(*part).sizeDelta);
    pull.hand = ui::Rect(hand);
    pull.band = ui::Rect(band);
    pull.arrow = ui::Rect(arrow);
    pull.arrowImage = arrow;
    return hint.gameObject();
}

}  // namespace content
