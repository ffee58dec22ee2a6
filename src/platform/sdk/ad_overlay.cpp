/*
 * Polls AdsSdk at frame start and turns its state into a card, a countdown and banner strips.
 * OnFrameStart compares the reported show number with cardShow_ to tell a new ad from the one
 * already up: a new one goes through Open, which stamps the start time, and Count then works out
 * the remaining time from that stamp. A tap on the close control and the automatic close both end
 * in CloseAtTheEnd, which asks the SDK to finish each show once.
 */
#include "platform/sdk/ad_overlay.h"

#include <cmath>
#include <string>

#include "platform/runtime/world.h"
#include "platform/sdk/ad_overlay_view.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {
// Far below a frame, wide enough for sums of frame lengths.
constexpr double kTimeTolerance = 1e-6;

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}
}  // namespace

AdOverlay::AdOverlay(World& world)
    : Subsystem(SubsystemSlot::kAdOverlay), world_(world), sdk_(world.GetSubsystem<AdsSdk>()) {
    sdk_.SetShowDuration(std::nullopt);
}

AdOverlay::~AdOverlay() = default;

AdOverlayView& AdOverlay::View() {
    // Builds the view on first use, and again if its UI objects have been destroyed.
    if (!view_ || !view_->alive())
        view_ = std::make_unique<AdOverlayView>([this] { CloseAtTheEnd(); });
    return *view_;
}

void AdOverlay::OnFrameStart() {
    const std::optional<AdsSdk::OnScreen> ad = sdk_.fullScreenAd();
    const std::vector<AdsSdk::OnScreen> banners = sdk_.banners();
    // A run that never shows an ad never gets the overlay's objects.
    if (!view_ && !ad && banners.empty())
        return;
    View().ShowBanners(banners);
    if (!ad) {
        if (cardShow_ != 0)
            View().HideCard();
        cardShow_ = 0;
        return;
    }
    if (ad->show != cardShow_)
        Open(*ad);
    Count(*ad);
}

void AdOverlay::Open(const AdsSdk::OnScreen& ad) {
    View().ShowCard(ad);
    cardShow_ = ad.show;
    cardSince_ = world_.time().unscaledTime;
    closeAsked_ = false;
    // The card takes all input, typing included.
    if (auto* ui = world_.FindSubsystem<UiSystem>()) {
        if (InputField* field = ui->focused())
            field->DeactivateInputField();
    }
}

void AdOverlay::Count(const AdsSdk::OnScreen& ad) {
    const bool rewarded = IsRewarded(ad.format);
    const double length = rewarded ? kRewardedSeconds : kCloseAfterSeconds;
    const double left = length - (world_.time().unscaledTime - cardSince_);
    const bool closable = left <= kTimeTolerance;
    if (rewarded) {
        const bool grants = sdk_.unitBehaviour(ad.unitId).grantsReward;
        // Rounds up, so 4.2 s left reads as 5. Taking off the tolerance keeps 3.0000001 s, a
        // rounding leftover, from reading as 4.
        const int seconds = static_cast<int>(std::ceil(left - kTimeTolerance));
        View().SetTimerLine(!closable ? "Reward in " + std::to_string(seconds) + " s"
                            : grants  ? "Reward earned"
                                      : "No reward this time");
    }
    View().SetClosable(closable);
    if (closable && closing_ == Closing::WhenClosable)
        CloseAtTheEnd();
}

void AdOverlay::CloseAtTheEnd() {
    // closeAsked_ stays set until Open shows another ad, so repeated taps or frames send no second
    // request.
    if (closeAsked_ || cardShow_ == 0)
        return;
    closeAsked_ = true;
    sdk_.FinishFullScreenAd();
}

}  // namespace engine
