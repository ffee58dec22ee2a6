#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/ads_types.h"

namespace content {

// assets/ads.json: the ad-unit ids of each controller of the ad manager, in the order they are
// tried, the test devices, and how the simulated network answers each unit. Every id a
// controller lists has exactly one unit entry, and every entry belongs to a controller.
struct AdsFile {
    using Ids = std::vector<std::string>;

    struct Controllers {
        Ids Interstitial;
        Ids Rewarded;
        Ids RewardedInterstitial;
        Ids Banner;
        Ids RectBanner;
        Ids AppOpen;
        Ids CPInterstitial;
    };

    Ids testDevices;
    Controllers controllers;
    std::map<std::string, engine::AdUnitBehaviour> units;

    // Reads and checks the file; a mistake throws a ContentError naming the file, the entry and
    // the field.
    static AdsFile Load(const std::filesystem::path& file);

    // Applies an override file (swivel --ads): {"units": {id: {fields}}}. Each unit it names must
    // be one of ours and takes the fields given; the rest of its behaviour stays.
    void Override(const std::filesystem::path& file);
};

std::filesystem::path DefaultAdsFile();

}  // namespace content
