#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_manager_wrapper.h"
#include "ads/app_open.h"
#include "ads/banner_ad.h"
#include "ads/interstitial.h"
#include "ads/rewarded.h"
#include "ads/rewarded_interstitial.h"
#include "game_base/store_keys.h"
#include "platform/sdk/ads_fixture.h"

namespace testing_support {

using Strings = std::vector<std::string>;

// The ad-unit ids and editor switches of one ad manager.
struct AdsSetup {
    Strings inter{"inter-a"};
    Strings rewarded{"video-a"};
    Strings banner{"banner-a"};
    Strings rectBanner{"rect-a"};
    Strings appOpen{"open-a"};
    Strings rewardInter{"ri-a"};
    bool interActive = true;
    bool rewardedActive = true;
    bool appOpenActive = true;
    bool onFocus = true;
    Strings testDeviceIds;
};

// An AdsWorldTest with an ad manager whose controllers sit on children named after them. Ids
// that end in "-fail" are set on the network never to fill, so a test reads as what it loads.
class AdsGameTest : public AdsWorldTest {
protected:
    game::AdsManagerWrapper& MakeAds(const AdsSetup& setup = {}) {
        engine::GameObject& root = engine::CreateGameObject("AdsManager");
        auto& ads = root.AddComponent<game::AdsManagerWrapper>();
        ads.testDeviceIds = setup.testDeviceIds;
        ads._inter = Unit<game::Interstitial>(root, "Interstitial", setup.inter);
        ads._inter->Active = setup.interActive;
        ads._rewarded = Unit<game::Rewarded>(root, "Rewarded", setup.rewarded);
        ads._rewarded->Active = setup.rewardedActive;
        ads._banner = Unit<game::BannerAd>(root, "Banner", setup.banner);
        ads._rectBanner = Unit<game::BannerAd>(root, "RectBanner", setup.rectBanner);
        ads._appOpen = Unit<game::AppOpen>(root, "AppOpen", setup.appOpen);
        ads._appOpen->Active = setup.appOpenActive;
        ads._appOpen->OnFocus = setup.onFocus;
        ads._cp = Unit<game::Interstitial>(root, "CPInterstitial", {});
        ads._rewardInter =
            Unit<game::RewardedInterstitial>(root, "RewardedInterstitial", setup.rewardInter);
        return ads;
    }

    // Initialises and runs until the start-up routine has finished.
    void InitializeAds(game::AdsManagerWrapper& ads) {
        ads.initialize(false);
        for (int i = 0; i < 120 && !ads.InitSucceded; ++i)
            Frames(1);
        ASSERT_TRUE(ads.InitSucceded) << "start-up never finished";
    }

    void RemoveAds(int value) { world->store().SetInt(game::keys::RemoveAds, value); }

    // Debug lines of the ad manager and its controllers, without the prefix.
    Strings AdsLines() const {
        Strings lines;
        for (const auto& line : LogLines()) {
            if (line.rfind("Veltro", 0) == 0)
                lines.push_back(line.substr(6));
        }
        return lines;
    }
    // Only the `ad` trace calls named `call` ("load", "show", ...), as "format unit".
    Strings CallsNamed(const std::string& call) const {
        Strings found;
        for (const auto& line : world->trace().EventsNamed("ad")) {
            if (line["call"] == call) {
                found.push_back(line["format"].get<std::string>() + " " +
                                line["unit"].get<std::string>());
            }
        }
        return found;
    }

private:
    template <class T>
    engine::Ref<T> Unit(engine::GameObject& root, const std::string& name, const Strings& ids) {
        engine::GameObject& child = engine::CreateGameObject(name, &root.transform());
        T& unit = child.AddComponent<T>();
        unit.AdUnitID = ids;
        for (const std::string& id : ids) {
            if (id.ends_with("-fail"))
                Sdk().SetUnitBehaviour(id, testing_support::Behaviour(engine::LoadOutcome::NoFill));
        }
        return engine::Ref<T>(unit);
    }
};

}  // namespace testing_support
