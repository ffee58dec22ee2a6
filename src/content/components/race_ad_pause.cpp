/*
 * Holds scaled time while an ad is up over a race. The ad watcher and Update both end in Refresh,
 * where holding_ pairs a hold with one release.
 */
#include "content/components/race_ad_pause.h"

#include "core/game_manager.h"
#include "platform/runtime/world.h"
#include "platform/sdk/ads_sdk.h"

namespace content {

void RaceAdPause::Awake() {
    engine::AdsSdk& sdk = engine::AdsSdk::Current();
    adUp_ = sdk.fullScreenAd().has_value();
    engine::Ref<RaceAdPause> self(this);
    watch_ = sdk.WatchFullScreen([self](bool up) {
        if (!self)
            return;
        self->adUp_ = up;
        self->Refresh();
    });
}

void RaceAdPause::Update() {
    Refresh();
}

void RaceAdPause::OnDestroy() {
    engine::AdsSdk::Current().StopWatchingFullScreen(watch_);
    if (holding_)
        engine::Time::ReleaseScaledTime();
    holding_ = false;
}

void RaceAdPause::Refresh() {
    const auto& manager = game::GameManager::Instance;
    // The race matters only for beginning a hold; one in place lasts until the ad goes, even if
    // the race ends under it.
    if (!holding_ && adUp_ && manager && manager->IsRacing()) {
        engine::Time::HoldScaledTime();
        holding_ = true;
    } else if (holding_ && !adUp_) {
        engine::Time::ReleaseScaledTime();
        holding_ = false;
    }
}

}  // namespace content
