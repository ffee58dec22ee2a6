/*
 * Lays out one sample of each control and reports what it does on a status label. BuildUiDemoScene
 * puts a UiDemoStatus component on the canvas, gives it the label and the button, and registers
 * its methods as the controls' listeners. Each event then ends in Show, which replaces the label's
 * text, so just the latest event can be read. Single controls are stacked from the top with AtTop,
 * while the list is fixed to the bottom edge.
 */
#include "content/scenes/ui_demo_scene.h"

#include <cstdio>
#include <string>

#include "platform/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
using namespace engine;

// Reports each control's last event on the status label.
class UiDemoStatus : public Component {
public:
    // Both references are used without a check, so the builder has to fill them before the first
    // event arrives.
    Ref<Text> status;
    Ref<Button> button;

    void OnButton() {
        ++taps_;
        Show("Button tapped " + std::to_string(taps_) + (taps_ == 1 ? " time" : " times"));
        // Two yoyo loops of 0.1 seconds take the button up to 1.1 and back again, 0.2 seconds in
        // all.
        Tweens::Scale(button->transform(), 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    }
    void OnToggle(bool on) { Show(std::string("Toggle ") + (on ? "on" : "off")); }
    void OnNameDone(const std::string& name) { Show(name.empty() ? "No name" : "Hello, " + name); }
    void OnSlider(float value) {
        char line[64];  // room for any float, so nothing is cut
        // The largest float prints 39 digits before the point; with a sign, ".00", the word and
        // the closing zero that makes 51 characters.
        std::snprintf(line, sizeof line, "Slider %.2f", value);
        Show(line);
    }
    void OnRow(int row) { Show("Row " + std::to_string(row) + " picked"); }

private:
    void Show(std::string line) { status->SetText(std::move(line)); }

    int taps_ = 0;
};

// Anchors an element to the top centre of its parent, `y` reference pixels below the top.
RectTransform& AtTop(Component& element, float y) {
    // Rect y grows upwards, hence the minus sign. The size is left alone, and the rect is returned
    // so that the caller can set it.
    RectTransform& rect = RequireRect(element);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({0, -y});
    return rect;
}

// Pads to two digits, so 3 gives "Row03" and 12 gives "Row12"; the visible caption is built
// separately, without padding.
std::string RowName(int row) {
    char name[16];  // room for any int
    std::snprintf(name, sizeof name, "Row%02d", row);
    return name;
}
}  // namespace

void BuildUiDemoScene() {
    Canvas& canvas = CreateCanvas("UiDemoCanvas");
    RectTransform& root = RequireRect(canvas);
    UiDemoStatus& demo = canvas.gameObject().AddComponent<UiDemoStatus>();

    Image& background = CreatePanel("Background", root, Hex(0xd9dee4));
    RequireRect(background).StretchToParent();

    Text& title = CreateText("Title", root, "Swivel UI", 56);
    AtTop(title, 80).sizeDelta = {600, 80};

    Text& status = CreateText("DemoStatus", root, "Tap something", 34);
    AtTop(status, 170).sizeDelta = {640, 60};
    demo.status = status;

    Button& button = CreateButton("DemoButton", root, "Tap me");
    AtTop(button, 290);
    button.onClick.AddListener(demo, &UiDemoStatus::OnButton);
    demo.button = button;

    Toggle& toggle = CreateToggle("DemoToggle", root, "Sound");
    AtTop(toggle, 400);
    toggle.onValueChanged.AddListener(demo, &UiDemoStatus::OnToggle);

    InputField& field = CreateInputField("DemoInput", root, "Your name");
    AtTop(field, 500).sizeDelta = {480, 80};
    field.characterLimit = 12;
    field.onEndEdit.AddListener(demo, &UiDemoStatus::OnNameDone);

    Slider& slider = CreateSlider("DemoSlider", root);
    AtTop(slider, 600).sizeDelta = {480, 40};
    slider.onValueChanged.AddListener(demo, &UiDemoStatus::OnSlider);

    ScrollRect& list = CreateScrollView("DemoList", root);
    RectTransform& listRect = RequireRect(list);
    listRect.SetAnchors({0, 0}, {1, 0});
    listRect.pivot = {0.5f, 0};
    // The anchors span the parent's width, so -80 means 40 free on each side. With the pivot at
    // the bottom, the list covers 40 to 600 above the lower edge.
    listRect.sizeDelta = {-80, 560};
    listRect.SetAnchoredPosition({0, 40});
    for (int row = 1; row <= 12; ++row) {
        Button& item = CreateButton(RowName(row), *list.content, "Row " + std::to_string(row));
        // Twelve rows of 80 need at least 960, more than the 560 the list shows, so there is
        // something to scroll.
        RequireRect(item).sizeDelta = {0, 80};
        // The row number is captured by value because the loop variable changes; the reference is
        // tested at each click in case the status component has gone.
        item.onClick.AddListener([ref = Ref<UiDemoStatus>(demo), row] {
            if (ref)
                ref->OnRow(row);
        });
    }
}

}  // namespace content
