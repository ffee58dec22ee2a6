/*
 * Builds the ad overlay's UI tree once and afterwards only changes texts, colours and visibility.
 * The constructor makes a canvas holding a layer for banners and, after it, the hidden card with
 * its labels and close button. ShowCard fills the card in for an ad, while SetTimerLine and
 * SetClosable are cheap to call each frame because they act only on a change. ShowBanners keeps a
 * growing pool of strips, matched to the banners by index. The objects belong to the UI hierarchy,
 * and the view holds only Refs to them.
 */
#include "platform/sdk/ad_overlay_view.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace engine {

namespace {
// Above any canvas a game would make.
constexpr int kOverlayOrder = 30000;
constexpr float kScreenWidth = 720;

const Color kBackdrop = Hex(0x05070d, 0.94f);
const Color kPaper = Hex(0xf5f7fb);
const Color kInk = Hex(0x1c2230);
const Color kQuiet = Hex(0x5d6677);
const Color kBadge = Hex(0xffcc00);
const Color kCloseFace = Hex(0x2a2f3a);
const Color kStrip = Hex(0xf5f7fb);
const Color kStripEdge = Hex(0xc9d1de);

std::string Title(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial ad";
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::Banner:
            return "Banner ad";
        case AdFormat::AppOpen:
            return "App-open ad";
    }
    // Reached only by a value that is none of the cases above.
    return "Ad";
}

Color PictureColour(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
        case AdFormat::RewardedInterstitial:
            return Hex(0x7a3ff0);
        case AdFormat::AppOpen:
            return Hex(0xff7a1a);
        // Interstitial and banner share this colour, as does any value not listed.
        default:
            return Hex(0x1f9e8f);
    }
}

// Where a banner's rect is anchored for each place the network knows.
glm::vec2 Anchor(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1};
        case AdPosition::Bottom:
            return {0.5f, 0};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomRight:
            return {1, 0};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    // A value outside the cases above falls back to bottom centre.
    return {0.5f, 0};
}

// Anchored at a point of the parent, with that same point of the rect on it.
RectTransform& At(RectTransform& rect, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    // With both anchors at one point, sizeDelta is the rect's full size, and the offset runs from
    // the parent's point to the same point of the rect. Anchor {1, 1} with offset {-36, -36} puts
    // the rect's top right corner 36 in from the parent's top and right edges.
    rect.SetAnchors(anchor, anchor);
    rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(offset);
    return rect;
}

Text& Line(const std::string& name, RectTransform& parent, float fontSize, Color color,
           glm::vec2 offset, glm::vec2 size) {
    Text& text = CreateText(name, parent, "", fontSize);
    text.color = color;
    // Labels take no presses themselves, so a tap on one reaches whatever lies behind it.
    text.raycastTarget = false;
    At(RequireRect(text), {0.5f, 0.5f}, offset, size);
    return text;
}
}  // namespace

glm::vec2 AdOverlayView::BannerSize(AdSize size) {
    // The network's sizes in density-independent points, at two reference pixels a point, no
    // wider than the screen; a smart banner spans it.
    glm::vec2 points{320, 50};
    switch (size) {
        case AdSize::SmartBanner:
            return {kScreenWidth, 100};
        case AdSize::Banner:
            points = {320, 50};
            break;
        case AdSize::MediumRectangle:
            points = {300, 250};
            break;
        case AdSize::FullBanner:
            points = {468, 60};
            break;
        case AdSize::Leaderboard:
            points = {728, 90};
            break;
    }
    // Only the width is capped. A leaderboard doubles to 1456 × 180 and becomes 720 × 180, while a
    // medium rectangle stays at 600 × 500.
    return {std::min(points.x * 2, kScreenWidth), points.y * 2};
}

AdOverlayView::AdOverlayView(std::function<void()> onClose) {
    Canvas& canvas = CreateCanvas("AdOverlay", kOverlayOrder);
    // Keeps the canvas across scene loads, so an ad on screen and the Refs held here outlast a
    // change of scene.
    DontDestroyOnLoad(canvas.gameObject());
    root_ = canvas.gameObject();
    RectTransform& screen = RequireRect(canvas);

    // First, so the card draws over the banners.
    RectTransform& strips = CreateUiObject("AdBanners", screen);
    strips.StretchToParent();
    banners_ = strips;

    Image& backdrop = CreatePanel("AdCard", screen, kBackdrop);
    RectTransform& card = RequireRect(backdrop);
    card.StretchToParent();
    card_ = backdrop.gameObject();

    Image& paper = CreatePanel("AdCreative", card, kPaper);
    At(RequireRect(paper), {0.5f, 0.5f}, {0, 0}, {620, 820});
    RectTransform& page = RequireRect(paper);
    Image& badge = CreatePanel("AdBadge", page, kBadge);
    At(RequireRect(badge), {0, 1}, {24, -24}, {84, 48});
    Text& badgeText = Line("AdBadgeLabel", RequireRect(badge), 32, kInk, {0, 0}, {84, 48});
    badgeText.SetText("Ad");
    badgeText.bold = true;
    format_ = Line("AdFormatLabel", page, 48, kInk, {0, 290}, {560, 70});
    format_->bold = true;
    Image& picture = CreatePanel("AdPicture", page, PictureColour(AdFormat::Interstitial));
    picture_ = picture;
    At(RequireRect(picture), {0.5f, 0.5f}, {0, 40}, {540, 380});
    Text& pictureText =
        Line("AdPictureLabel", RequireRect(picture), 72, colors::white, {0, 30}, {520, 100});
    pictureText.SetText("TEST AD");
    pictureText.bold = true;
    Line("AdPictureNote", RequireRect(picture), 30, colors::white, {0, -60}, {520, 50})
        .SetText("from the simulated ad network");
    unit_ = Line("AdUnitLabel", page, 30, kQuiet, {0, -200}, {560, 50});
    personalization_ = Line("AdPersonalizationLabel", page, 28, kQuiet, {0, -242}, {560, 44});
    timer_ = Line("AdTimerLabel", page, 42, kInk, {0, -300}, {560, 70});
    timer_->bold = true;

    Button& close = CreateButton("AdCloseButton", card, "\u00d7");
    At(RequireRect(close), {1, 1}, {-36, -36}, {100, 100});
    close.GetComponent<Image>()->color = kCloseFace;
    // Takes the button's first text, which must exist because front() on an empty list is
    // undefined.
    Text& cross = *close.gameObject().GetComponentsInChildren<Text>(true).front();
    cross.color = colors::white;
    cross.fontSize = 76;
    close.onClick.AddListener(std::move(onClose));
    close_ = close.gameObject();

    // Hidden only after everything under it is built; ShowCard switches it on.
    card_->SetActive(false);
}

bool AdOverlayView::alive() const {
    return static_cast<bool>(root_);
}

void AdOverlayView::ShowCard(const AdsSdk::OnScreen& ad) {
    format_->SetText(Title(ad.format));
    unit_->SetText("unit " + ad.unitId);
    personalization_->SetText(ad.personalization == AdPersonalization::Personalized
                                  ? "personalised ad"
                                  : "non-personalised ad");
    // Cleared because only the rewarded formats set this line later; otherwise an interstitial
    // would still carry the last rewarded ad's text.
    timer_->SetText("");
    picture_->color = PictureColour(ad.format);
    // The button may still be showing from the previous ad, so it is hidden until SetClosable
    // turns it on.
    close_->SetActive(false);
    card_->SetActive(true);
}

void AdOverlayView::HideCard() {
    card_->SetActive(false);
}

void AdOverlayView::SetTimerLine(const std::string& text) {
    // The countdown text changes about once a second but is passed in each frame, so an equal text
    // is dropped here.
    if (timer_->text() != text)
        timer_->SetText(text);
}

void AdOverlayView::SetClosable(bool closable) {
    if (close_->activeSelf() != closable)
        close_->SetActive(closable);
}

void AdOverlayView::ShowBanners(const std::vector<AdsSdk::OnScreen>& banners) {
    // Strips are added when there are more banners than before and are never removed. Going from
    // two banners to one hides the second strip, and a later second banner uses it again.
    while (strips_.size() < banners.size()) {
        Image& edge = CreatePanel("AdBanner", *banners_, kStripEdge);
        Image& strip = CreatePanel("AdBannerFace", RequireRect(edge), kStrip);
        RequireRect(strip).StretchToParent(3);
        Image& badge = CreatePanel("AdBannerBadge", RequireRect(strip), kBadge);
        At(RequireRect(badge), {0, 0.5f}, {16, 0}, {64, 40});
        Text& tag = Line("AdBannerBadgeLabel", RequireRect(badge), 26, kInk, {0, 0}, {64, 40});
        tag.SetText("Ad");
        tag.bold = true;
        Text& label = Line("AdBannerLabel", RequireRect(strip), 28, kInk, {0, 0}, {680, 60});
        // The label starts empty, and an empty text never equals a banner's line, so a new strip
        // is always laid out on its first use even if size and position match the defaults.
        strips_.push_back({edge.gameObject(), label});
    }
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        GameObject& strip = *strips_[i].object;
        const bool shown = i < banners.size();
        // Compared first so that an unchanged strip is not switched again on every frame.
        if (strip.activeSelf() != shown)
            strip.SetActive(shown);
        if (!shown)
            continue;
        const AdsSdk::OnScreen& banner = banners[i];
        const std::string text = "Test banner \u00b7 " + banner.unitId;
        // Laid out again only when it shows another banner.
        if (text == strips_[i].label->text() && banner.size == strips_[i].size &&
            banner.position == strips_[i].position) {
            continue;
        }
        const glm::vec2 size = BannerSize(banner.size);
        // With no offset, the strip's own anchor point lies on the screen's: a Top banner hangs
        // from the middle of the top edge, and a BottomLeft one sits in that corner.
        At(*strip.GetComponent<RectTransform>(), Anchor(banner.position), {0, 0}, size);
        strips_[i].label->SetText(text);
        // The label is centred and 120 narrower than the strip, which leaves 60 on either side: a
        // 640 wide banner gets a 520 wide label.
        RequireRect(*strips_[i].label).sizeDelta = {size.x - 120, 60};
        // Remembered for the comparison above, which skips this strip in later frames until its
        // banner differs.
        strips_[i].size = banner.size;
        strips_[i].position = banner.position;
    }
}

}  // namespace engine
