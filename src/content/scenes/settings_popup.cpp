/*
 * Describes the settings pop-up as a template whose function builds the whole tree: a dimmed
 * screen, a card with a title ribbon, two switches and a close button. A Setting component on the
 * root receives the events of all three controls.
 */
#include "content/scenes/settings_popup.h"

#include "content/scenes/ui_kit.h"
#include "frontend/setting.h"

namespace content {

namespace {
using engine::RectTransform;
namespace pal = ui::palette;
using ui::kBottom;
using ui::kCentre;
using ui::kTop;
using ui::Rect;
}  // namespace

engine::ObjectTemplate SettingsPopupTemplate() {
    // The function runs when the template is instantiated, not when SettingsPopupTemplate is
    // called, so it captures nothing and builds everything it needs itself.
    return engine::ObjectTemplate("SettingsPopup", []() -> engine::GameObject& {
        RectTransform& popup = ui::ScreenOnDemand("SettingsPopup", pal::dim);

        engine::Image& card =
            ui::Card("SettingsCard", popup, {560, 520}, pal::cardTop, pal::cardBottom, 40);
        ui::Place(Rect(card), kCentre, {0, 0}, {560, 520});
        RectTransform& c = Rect(card);
        engine::Image& ribbon =
            ui::Card("SettingsRibbon", c, {480, 110}, pal::blueTop, pal::blueBottom, 32);
        ui::Place(Rect(ribbon), kTop, {0, 0}, {480, 110});
        ui::Place(Rect(ui::Label("SettingsTitle", Rect(ribbon), "SETTINGS", 58, pal::white,
                                 {480, 100}, true)),
                  kCentre, {0, 4}, {480, 100});
        engine::Toggle& sound = ui::Switch("SoundToggle", c, "Sound", {360, 80});
        // The switches sit 110 apart and are 80 high, which leaves a gap of 30 between them.
        ui::Place(Rect(sound), kCentre, {0, 60}, {360, 80});
        engine::Toggle& vibrate = ui::Switch("VibrateToggle", c, "Vibration", {360, 80});
        ui::Place(Rect(vibrate), kCentre, {0, -50}, {360, 80});
        engine::Button& close = ui::StyledButton("CloseButton", c, "DONE", {300, 100},
                                                 pal::orangeTop, pal::orangeBottom, 46);
        ui::Place(Rect(close), kBottom, {0, 80}, {300, 100});

        auto& settings = popup.gameObject().AddComponent<game::Setting>();
        // The component gets its references to the switches before their events are connected, so
        // no change can reach it while they are unset.
        settings.tgSound = sound;
        settings.tgVibrate = vibrate;
        sound.onValueChanged.AddListener(settings, &game::Setting::OnChangeVolume);
        vibrate.onValueChanged.AddListener(settings, &game::Setting::OnChangeVibrate);
        // Closing clicks and shrinks on its own, so the button is a plain one.
        close.onClick.AddListener(static_cast<game::IPopUp&>(settings), &game::IPopUp::Close);
        return popup.gameObject();
    });
}

}  // namespace content
