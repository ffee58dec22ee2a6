/*
 * Builds the objects of the first screen and hands them to the consent component, which decides
 * from then on what is open. BuildConsentScene makes the component before the bar and the terms
 * panel, because both builders take it by reference for their listeners and their countdown.
 * Control runs two ways: the buttons and links forward presses to the component, while
 * SceneChangeBar asks it for progress and remaining time and draws the answer. The panels are
 * closed once they are complete, and the component gets its references last, so it must not rely
 * on them before the build has ended.
 */
#include "content/scenes/consent_scene.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "content/scenes/ads_object.h"
#include "content/scenes/start_screen.h"
#include "content/scenes/ui_kit.h"
#include "frontend/animate_content.h"
#include "frontend/user_consent_manager.h"
#include "platform/engine.h"
#include "platform/system/url_opener.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace content {

namespace {
using engine::Hex;
using engine::RectTransform;
using glm::vec2;
namespace pal = ui::palette;
using ui::kBottom;
using ui::kCentre;
using ui::kTop;
using ui::Rect;

constexpr const char* kTermsText =
    "Swivel is free to play. It shows ads, and it counts the levels you start, win and lose "
    "so we can make it better.\n\nThe ads are simulated and nothing leaves this device.";
constexpr const char* kQuestion = "Do you agree to our Terms of Use and Privacy Policy?";

// Our own pages, shipped in docs/ beside the assets.
std::string PageAddress(const char* file) {
    // The docs folder is a sibling of the asset folder: an asset path of /game/assets gives
    // /game/docs. This needs a path without a trailing slash, since parent_path would strip just
    // the slash and give /game/assets/docs.
    const std::filesystem::path docs =
        std::filesystem::path(SWIVEL_ASSET_DIR).parent_path() / "docs";
    return engine::UrlOpener::ShippedPageAddress(docs / file);
}

// Fills the bar steadily towards the scene change, which the consent component knows the time
// of, and says in whole seconds how long is left.
class SceneChangeBar : public engine::Component {
public:
    engine::Ref<game::UserConsentManager> consent;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> secondsLeft;

    // As it shows, and then after each frame's routines.
    void OnEnable() override { Show(); }
    void LateUpdate() override { Show(); }

private:
    void Show() {
        // BuildBar fills the references after AddComponent, so a call that comes earlier finds no
        // consent and leaves. The slider and the text are used without a test and must therefore
        // be set whenever consent is.
        if (!consent)
            return;
        slider->SetValue(consent->SceneChangeProgress());
        // Rounds up, so that 1.2 seconds reads as 2 and 0 appears only when the wait is over. The
        // tiny subtraction absorbs float error: 2.0000001 would otherwise show as 3.
        const auto left = static_cast<int>(std::ceil(consent->SecondsToSceneChange() - 1e-6));
        const std::string line = "Ready in " + std::to_string(left) + " s";
        // This runs each frame but the line changes about once a second, so the text is set only
        // when it differs.
        if (secondsLeft->text() != line)
            secondsLeft->SetText(line);
    }
};

// Carries the objects that start closed from their builders to BuildConsentScene, which closes
// them and passes them on.
struct ConsentScreen {
    engine::Ref<engine::GameObject> termsPanel;
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::GameObject> loadingBar;
};

// Adds a link button to the foot of the card, x units from its middle. The listener outlives this
// call, so it holds its own copy of the address and a reference to the component that it tests at
// the press.
void Link(const std::string& name, RectTransform& card, const std::string& label, float x,
          game::UserConsentManager& consent, const std::string& address) {
    engine::Button& link =
        ui::StyledButton(name, card, label, {250, 76}, pal::blueTop, pal::blueBottom, 30);
    ui::Place(Rect(link), kBottom, {x, 230}, {250, 76});
    link.onClick.AddListener([ref = engine::Ref<game::UserConsentManager>(consent), address] {
        if (ref)
            ref->OpenURL(address);
    });
}

// Returns the dim backdrop's object. The card and all its content hang below it, so switching that
// one object opens or closes the whole panel.
engine::GameObject& BuildTermsPanel(RectTransform& root, game::UserConsentManager& consent) {
    // Dimmed only lightly: the title stays bright above the card.
    engine::Image& dim = ui::Backdrop("TermsPanel", root, Hex(0x0b1430, 0.12f), true);
    engine::Image& card =
        ui::Card("TermsCard", Rect(dim), {640, 760}, pal::cardTop, pal::cardBottom, 44);
    ui::Place(Rect(card), kCentre, {0, -170}, {640, 760});
    card.gameObject().AddComponent<game::AnimateContent>();
    RectTransform& c = Rect(card);
    engine::Image& ribbon =
        ui::Card("TermsRibbon", c, {560, 120}, pal::orangeTop, pal::orangeBottom, 34);
    ui::Place(Rect(ribbon), kTop, {0, 0}, {560, 120});
    ui::Place(
        Rect(ui::Label("TermsTitle", Rect(ribbon), "WELCOME!", 66, pal::white, {560, 110}, true)),
        kCentre, {0, 4}, {560, 110});
    ui::Place(Rect(ui::Label("TermsText", c, kTermsText, 33, pal::ink, {560, 220})), kTop,
              {0, -235}, {560, 220});
    ui::Place(
        Rect(ui::Label("TermsQuestion", c, kQuestion, 33, pal::purpleBottom, {560, 90}, true)),
        kTop, {0, -405}, {560, 90});
    // The links are 250 wide with their centres 280 apart, which leaves a gap of 30 between them;
    // a longer label needs both numbers changed.
    Link("PrivacyLink", c, "Privacy Policy", -140, consent, PageAddress("privacy.html"));
    Link("TermsLink", c, "Terms of Use", 140, consent, PageAddress("terms.html"));

    engine::Button& yes =
        ui::StyledButton("YesButton", c, "YES", {280, 120}, pal::greenTop, pal::greenBottom, 56);
    // YES is the larger button, and the two centres are uneven to suit: 310 apart, less half of
    // 280 and half of 240, leaves a gap of 50.
    ui::Place(Rect(yes), kBottom, {150, 100}, {280, 120});
    yes.onClick.AddListener(consent, &game::UserConsentManager::OnClickYes);
    engine::Button& no =
        ui::StyledButton("NoButton", c, "NO", {240, 104}, Hex(0xb9c6dc), Hex(0x7d8db0), 48);
    ui::Place(Rect(no), kBottom, {-160, 100}, {240, 104});
    no.onClick.AddListener(consent, &game::UserConsentManager::OnClickNo);
    return dim.gameObject();
}

// What shows while start-up moves on: a caption, then the bar filling towards the next scene
// with the seconds still to wait under it.
void BuildBar(ConsentScreen& s, RectTransform& root, game::UserConsentManager& consent) {
    constexpr vec2 kCard{560, 200};
    constexpr vec2 kTrack{460, 36};
    engine::Image& bar =
        ui::Card("bar", root, kCard, Hex(0x23324f, 0.85f), Hex(0x141d33, 0.85f), 40);
    ui::Place(Rect(bar), kBottom, {0, 180}, kCard);
    bar.raycastTarget = false;
    RectTransform& b = Rect(bar);
    ui::Place(Rect(ui::Label("BarText", b, "Getting your chair ready...", 34, pal::white, {520, 60},
                             true)),
              kTop, {0, -45}, {520, 60});
    engine::Slider& track = ui::ProgressBar("LoadingBar", b, kTrack);
    ui::Place(Rect(track), kBottom, {0, 92}, kTrack);
    // Starts empty because SceneChangeBar writes the text as soon as it shows.
    engine::Text& left =
        ui::Label("BarSecondsLeft", Rect(track), "", 30, pal::gold, {300, 44}, true);
    ui::Place(Rect(left), kBottom, {0, -44}, {300, 44});
    // The component sits on the track's own object, so it runs only while the track is active, and
    // its OnEnable brings the bar up to date at the moment it opens.
    auto& fill = track.gameObject().AddComponent<SceneChangeBar>();
    fill.consent = consent;
    fill.slider = track;
    fill.secondsLeft = left;
    // The track is a child of the bar card, so it is visible only when both objects are active;
    // opening the card alone shows the caption without the track.
    s.bar = bar.gameObject();
    s.loadingBar = track.gameObject();
}
}  // namespace

void BuildConsentScene() {
    BuildRunServices();
    StartScreen screen = BuildStartScreen("ConsentCanvas");
    auto& consent =
        engine::CreateGameObject("UserConsentManager").AddComponent<game::UserConsentManager>();
    ConsentScreen s;
    BuildBar(s, screen.root, consent);
    s.termsPanel = BuildTermsPanel(screen.root, consent);
    for (auto* closed : {&s.termsPanel, &s.bar, &s.loadingBar})
        (*closed)->SetActive(false);
    consent.TermsPanel = s.termsPanel;
    consent.bar = s.bar;
    // The backdrop is handed over too but, unlike the three above, is left open.
    consent.Background = screen.background.gameObject();
    consent.LoadingBar = s.loadingBar;
}

}  // namespace content
