/*
 * Drives the ad overlay through simulated frames and checks what a player sees: the full-screen
 * card with its countdown and close control, and the banner strip. A test loads and shows an ad on
 * the simulated network, then finds the overlay's elements by name, reads their text and taps
 * them. Two frames lie between a load and its card, one to answer the load and one to open the ad;
 * a close also takes a further frame to arrive. Time is counted at 60 frames to the second. The
 * click counter on the game's button tells whether a tap got past the overlay.
 */
#include "platform/sdk/ad_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/pointer_input.h"
#include "platform/sdk/ad_overlay_view.h"
#include "platform/sdk/ads_banner_view.h"
#include "platform/sdk/ads_fixture.h"
#include "platform/sdk/ads_tracked_ad.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_system.h"

namespace {
using engine::AdFormat;
using engine::AdOverlay;
using engine::AdPosition;
using engine::AdSize;
using engine::LoadOutcome;
using testing_support::Behaviour;
using Strings = std::vector<std::string>;

// A game screen under the overlay: one button over the whole screen that counts its clicks.
class OverlayTest : public testing_support::AdsWorldTest {
protected:
    OverlayTest() {
        engine::Canvas& canvas = engine::CreateCanvas("GameCanvas");
        engine::Button& button = engine::CreateButton("Below", engine::RequireRect(canvas), "");
        engine::RequireRect(button).StretchToParent();
        button.onClick.AddListener([this] { ++clicksBelow; });
    }

    // Member initialisers run after the base constructor and before this class's constructor body,
    // so the overlay is fetched when the network's delays and show duration are already zero, and
    // before the game's button exists.
    AdOverlay& overlay = world->GetSubsystem<AdOverlay>();
    int clicksBelow = 0;

    // Loads an ad of the format, shows it and runs the frame that puts it on screen.
    std::unique_ptr<testing_support::Tracked> ShowAd(AdFormat format, const std::string& unit) {
        auto tracked = testing_support::Load(format, unit);
        Frames(1);
        EXPECT_TRUE(tracked->ad) << "the ad did not load";
        // The expectation above records a failed load but does not leave the helper, so this check
        // keeps the show from using an ad that is not there.
        if (tracked->ad)
            testing_support::Show(*tracked);
        Frames(1);
        return tracked;
    }
    bool Active(const std::string& name) const { return engine::UI::FindElement(name); }
    // A missing element reads as "(none)", which differs from the empty text of a card without a
    // countdown, so the two cannot be confused in a comparison. The named element must itself
    // carry a Text component.
    std::string TextOf(const std::string& name) const {
        engine::RectTransform* element = engine::UI::FindElement(name);
        return element ? element->gameObject().GetComponent<engine::Text>()->text() : "(none)";
    }
    void TapAt(glm::vec2 at) {
        auto& pointer = world->GetSubsystem<engine::PointerInput>();
        // Press and release both go in before the frame runs, so that one frame has a whole tap to
        // handle.
        pointer.Press(at);
        pointer.Release(at);
        Frames(1);
    }
    void TapElement(const std::string& name) {
        std::optional<engine::Rect> rect = engine::UI::ScreenRectOf(name);
        // ASSERT_TRUE returns from this helper alone: with no such element the test is marked
        // failed, but its remaining lines still run.
        ASSERT_TRUE(rect) << "no active " << name;
        TapAt(rect->center());
    }
    int Count(const Strings& lines, const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

struct CardCase {
    std::string name;
    AdFormat format;
    std::string title;
    // The number of lines is also the wait in seconds: a single empty line means closable after 1
    // s with no countdown, five lines mean 5 s.
    Strings timerLines;     // each second from the card going up to its close control
    std::string finalLine;  // once closable
};

class OverlayCard : public OverlayTest, public testing::WithParamInterface<CardCase> {};

const Strings kCountdown{"Reward in 5 s", "Reward in 4 s", "Reward in 3 s", "Reward in 2 s",
                         "Reward in 1 s"};

TEST_P(OverlayCard, NamesTheAdAndOffersTheCloseOnlyWhenItsTimeIsUp) {
    const CardCase& c = GetParam();
    auto ad = ShowAd(c.format, "unit-7");
    ASSERT_TRUE(Active("AdCard"));
    EXPECT_EQ(TextOf("AdFormatLabel"), c.title);
    EXPECT_EQ(TextOf("AdUnitLabel"), "unit unit-7");
    for (size_t second = 0; second < c.timerLines.size(); ++second) {
        EXPECT_EQ(TextOf("AdTimerLabel"), c.timerLines[second]) << second << " s in";
        EXPECT_FALSE(Active("AdCloseButton")) << second << " s in";
        // The last pass stops one frame short of its second. Five lines run 4 x 60 + 59 = 299
        // frames and one line runs 59, so the checks after the loop pin the close control to frame
        // 300 or 60 exactly.
        Frames(second + 1 < c.timerLines.size() ? 60 : 59);
    }
    EXPECT_FALSE(Active("AdCloseButton")) << "one frame early";
    Frames(1);
    EXPECT_TRUE(Active("AdCloseButton"));
    EXPECT_EQ(TextOf("AdTimerLabel"), c.finalLine);

    Frames(120);
    EXPECT_TRUE(Active("AdCard")) << "a watched ad waits for its viewer";
    TapElement("AdCloseButton");
    // The tap's own frame asks for the close; the closing is delivered at the start of this one.
    Frames(1);
    EXPECT_FALSE(Active("AdCard"));
    EXPECT_EQ(Count(ad->heard, "closed"), 1);
    EXPECT_EQ(Count(ad->heard, "reward Reward"), testing_support::Rewards(c.format) ? 1 : 0);
    EXPECT_EQ(clicksBelow, 0) << "the close tap stayed on the card";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OverlayCard,
    testing::Values(CardCase{"Interstitial", AdFormat::Interstitial, "Interstitial ad", {""}, ""},
                    CardCase{"AppOpen", AdFormat::AppOpen, "App-open ad", {""}, ""},
                    CardCase{"Rewarded", AdFormat::Rewarded, "Rewarded video", kCountdown,
                             "Reward earned"},
                    CardCase{"RewardedInterstitial", AdFormat::RewardedInterstitial,
                             "Rewarded interstitial", kCountdown, "Reward earned"}),
    [](const auto& info) { return info.param.name; });

struct AutoCloseCase {
    std::string name;
    AdFormat format;
    bool unitGrants;
    // Counted from the return of ShowAd. The ad becomes closable after 60 frames (1 s) or 300 (5
    // s), and the closing arrives one frame after it is asked for, which gives 61 and 301.
    int upFrames;  // frames the card stays up
    bool rewarded;
};

class OverlayAutoClose : public OverlayTest, public testing::WithParamInterface<AutoCloseCase> {};

TEST_P(OverlayAutoClose, ARunNobodyWatchesClosesTheAdWhenClosableAsTheUnitGrants) {
    const AutoCloseCase& c = GetParam();
    overlay.SetClosing(AdOverlay::Closing::WhenClosable);
    Sdk().SetUnitBehaviour("unit", Behaviour(LoadOutcome::Fill, std::nullopt, c.unitGrants));
    auto ad = ShowAd(c.format, "unit");
    int up = 0;
    // The limit of 1000 frames turns a card that stays up into a wrong count instead of an endless
    // loop.
    while (Active("AdCard") && up < 1000) {
        Frames(1);
        ++up;
    }
    EXPECT_EQ(up, c.upFrames);
    EXPECT_EQ(Count(ad->heard, "reward Reward"), c.rewarded ? 1 : 0);
    EXPECT_EQ(Count(ad->heard, "closed"), 1);
    // The card is still up on the frame between the request and the closing, so an overlay that
    // asked again there would count 2.
    EXPECT_EQ(Count(Calls(false), "close " + std::string(engine::ToString(c.format))), 1)
        << "asked to close once";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OverlayAutoClose,
    testing::Values(AutoCloseCase{"Interstitial", AdFormat::Interstitial, true, 61, false},
                    AutoCloseCase{"RewardedGranting", AdFormat::Rewarded, true, 301, true},
                    AutoCloseCase{"RewardedWithholding", AdFormat::Rewarded, false, 301, false}),
    [](const auto& info) { return info.param.name; });

// The card says whether its ad was picked from what the network knows of the player: only an
// ad loaded after the app allowed it was.
TEST_F(OverlayTest, TheCardSaysWhetherTheAdIsPersonalised) {
    // No initialisation has been made yet, so this ad is loaded under the network's default.
    auto refused = ShowAd(AdFormat::Interstitial, "before-any-answer");
    EXPECT_EQ(TextOf("AdPersonalizationLabel"), "non-personalised ad");
    Frames(60);
    TapElement("AdCloseButton");
    Frames(1);
    ASSERT_FALSE(Active("AdCard"));
    // The first card had to go before this point, since a second show is refused while an ad is on
    // screen. The permission has to come before the next load, because an ad keeps what held when
    // its load began.
    Sdk().Initialize(engine::AdPersonalization::Personalized, [](const auto&) {});
    auto allowed = ShowAd(AdFormat::Interstitial, "after-a-yes");
    ASSERT_TRUE(Active("AdCard"));
    EXPECT_EQ(TextOf("AdPersonalizationLabel"), "personalised ad");
}

TEST_F(OverlayTest, TheCardTakesEveryPressSoTheGameBelowHearsNoTap) {
    TapAt({360, 640});
    EXPECT_EQ(clicksBelow, 1) << "the game's button works before any ad";
    auto ad = ShowAd(AdFormat::Interstitial, "unit");
    // The centre and two points 5 pixels in from opposite corners of the 720 x 1280 screen. A card
    // that covered just the middle would let the corner taps through to the button.
    for (glm::vec2 at : {glm::vec2{360, 640}, glm::vec2{5, 5}, glm::vec2{715, 1275}})
        TapAt(at);
    EXPECT_EQ(clicksBelow, 1);
    Frames(60);
    TapElement("AdCloseButton");
    Frames(1);
    TapAt({360, 640});
    EXPECT_EQ(clicksBelow, 2) << "taps reach the game again once the ad has gone";
}

TEST_F(OverlayTest, ANameBeingTypedLosesTheKeyboardWhenACardGoesUp) {
    // The fixture's button fills the whole screen, so the tap below focuses the field only if this
    // canvas lies above the game's.
    engine::Canvas& canvas = engine::CreateCanvas("FieldCanvas", 5);
    engine::InputField& field = engine::CreateInputField("Name", engine::RequireRect(canvas), "");
    Frames(1);
    TapElement("Name");
    ASSERT_TRUE(field.isFocused());
    ShowAd(AdFormat::AppOpen, "unit");
    EXPECT_FALSE(field.isFocused());
}

TEST_F(OverlayTest, TheTimeIsRealSoAPausedGameDoesNotHoldTheAdUp) {
    // Game time stands still from here, yet 300 frames still make the 5 s of real time a rewarded
    // ad needs. The tracker that ShowAd returns is dropped at once, and the card must stay up
    // without it.
    world->time().timeScale = 0;
    ShowAd(AdFormat::Rewarded, "unit");
    Frames(300);
    EXPECT_TRUE(Active("AdCloseButton"));
}

TEST_F(OverlayTest, EachShowStartsItsOwnTimerEvenForTheSameUnit) {
    overlay.SetClosing(AdOverlay::Closing::WhenClosable);
    auto first = ShowAd(AdFormat::Interstitial, "unit");
    Frames(61);
    ASSERT_FALSE(Active("AdCard"));
    // Were the timer kept by unit name, the 61 frames already spent would let this card offer its
    // close at once.
    auto second = ShowAd(AdFormat::Interstitial, "unit");
    EXPECT_TRUE(Active("AdCard"));
    EXPECT_FALSE(Active("AdCloseButton")) << "the second card counts from its own start";
}

struct StripCase {
    AdPosition position;
    AdSize size;
    engine::Rect expected;  // screen pixels, origin bottom left, on the 720 x 1280 screen
};

class OverlayBanner : public OverlayTest, public testing::WithParamInterface<StripCase> {};

TEST_P(OverlayBanner, IsAStripAtItsPositionUntilDestroyed) {
    const StripCase& c = GetParam();
    auto banner = engine::BannerView::Create("strip-unit", c.size, c.position);
    banner->LoadAd({});
    // The first frame answers the load; by the end of the second the strip must be in place and
    // findable by name.
    Frames(2);
    ASSERT_TRUE(Active("AdBanner"));
    testing_support::ExpectRectNear(*engine::UI::ScreenRectOf("AdBanner"), c.expected);
    EXPECT_NE(TextOf("AdBannerLabel").find("strip-unit"), std::string::npos);
    TapAt(c.expected.center());
    EXPECT_EQ(clicksBelow, 0) << "a tap on the banner stays on it";

    banner->Destroy();
    Frames(1);
    EXPECT_FALSE(Active("AdBanner"));
}

// Positions follow from the size on a 720 x 1280 screen. At the top, a height of 100 puts the
// lower edge at 1280 - 100 = 1180, and a width of 640 is centred at (720 - 640) / 2 = 40. In the
// centre, 600 x 500 starts at (60, 390). A strip 720 wide starts at x = 0 even for TopRight.
INSTANTIATE_TEST_SUITE_P(
    Places, OverlayBanner,
    testing::Values(StripCase{AdPosition::Bottom, AdSize::SmartBanner, {0, 0, 720, 100}},
                    StripCase{AdPosition::Top, AdSize::Banner, {40, 1180, 640, 100}},
                    StripCase{AdPosition::TopRight, AdSize::Leaderboard, {0, 1100, 720, 180}},
                    StripCase{AdPosition::Center, AdSize::MediumRectangle, {60, 390, 600, 500}},
                    StripCase{AdPosition::BottomLeft, AdSize::FullBanner, {0, 0, 720, 120}}));

// The fixture has already fetched the overlay subsystem, so neither that nor running frames may
// create its scene object; it has to wait for an ad.
TEST_F(OverlayTest, ARunThatShowsNoAdMakesNoOverlayObjects) {
    Frames(10);
    EXPECT_EQ(world->Find("AdOverlay"), nullptr);
}

}  // namespace
