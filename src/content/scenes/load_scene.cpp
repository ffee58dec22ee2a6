/*
 * Builds the loading card with its bar, percentage and tip. Loading sits on the bar's own object
 * and is given one second to run; ShowPercent listens to the slider and rewrites the label
 * whenever the value changes. The label thus follows the bar and knows nothing of Loading.
 */
#include "content/scenes/load_scene.h"

#include <cmath>
#include <string>

#include "content/scenes/start_screen.h"
#include "content/scenes/ui_kit.h"
#include "frontend/loading.h"
#include "platform/engine.h"

namespace content {

namespace {
using engine::Hex;
using glm::vec2;
namespace pal = ui::palette;
using ui::kBottom;
using ui::Rect;

constexpr vec2 kBarSize{540, 44};

// Shows the bar's value as a whole percentage.
class ShowPercent : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void Show(float fraction) {
        // Expects a fraction from 0 to 1 and rounds to the nearest whole: 0.424 reads 42%, and
        // 0.996 already reads 100%.
        label->SetText(std::to_string(std::lround(fraction * 100.0f)) + "%");
    }
};
}  // namespace

void BuildLoadScene() {
    StartScreen screen = BuildStartScreen("LoadCanvas");
    engine::Image& panel = ui::Card("LoadingCard", screen.root, {620, 300}, Hex(0x23324f, 0.85f),
                                    Hex(0x141d33, 0.85f), 44);
    ui::Place(Rect(panel), kBottom, {0, 230}, {620, 300});
    panel.raycastTarget = false;
    engine::RectTransform& p = Rect(panel);
    ui::Place(Rect(ui::Label("LoadingText", p, "LOADING...", 52, pal::white, {560, 70}, true)),
              ui::kTop, {0, -55}, {560, 70});

    engine::Slider& bar = ui::ProgressBar("LoadingBar", p, kBarSize);
    ui::Place(Rect(bar), ui::kCentre, {0, 0}, kBarSize);
    // The first text is written here because the listener runs only on a change, and a bar resting
    // at 0 has none.
    engine::Text& percent = ui::Label("LoadingPercent", p, "0%", 36, pal::gold, {200, 50}, true);
    ui::Place(Rect(percent), kBottom, {0, 100}, {200, 50});
    auto& shown = bar.gameObject().AddComponent<ShowPercent>();
    shown.label = percent;
    // The label is set and the listener attached before Loading is added, so no early change of
    // the bar is missed.
    bar.onValueChanged.AddListener(shown, &ShowPercent::Show);
    bar.gameObject().AddComponent<game::Loading>().loadingTime = 1.0f;

    ui::Place(
        Rect(ui::Label("LoadingTip", p, "Tip: tap again while you slide to brake and aim anew.", 28,
                       Hex(0xfff4c2), {560, 70})),
        kBottom, {0, 40}, {560, 70});
}

}  // namespace content
