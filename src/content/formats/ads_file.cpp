/*
 * Reads the ads file into ids, test devices and unit behaviours, and stops at the first mistake
 * found. Load takes the controllers' lists first and notes who owns an id, because the owner
 * decides whether the unit's entry carries a reward. It then matches lists and entries in both
 * directions. Override runs the same unit reader over behaviours already loaded, so it needs a
 * Load before it.
 */
#include "content/formats/ads_file.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "content/formats/json_fields.h"

namespace content {

namespace {
using Ids = AdsFile::Ids;

// Ties a controller's key in the file to the list it fills, so that one loop can read them all. A
// controller without a row in the table below has its key refused as unknown.
struct ControllerEntry {
    std::string_view name;
    Ids AdsFile::Controllers::*ids;
    bool rewarded;  // its units say whether the viewer earns the reward
};

constexpr std::array<ControllerEntry, 7> kControllers{{
    {"Interstitial", &AdsFile::Controllers::Interstitial, false},
    {"Rewarded", &AdsFile::Controllers::Rewarded, true},
    {"RewardedInterstitial", &AdsFile::Controllers::RewardedInterstitial, true},
    {"Banner", &AdsFile::Controllers::Banner, false},
    {"RectBanner", &AdsFile::Controllers::RectBanner, false},
    {"AppOpen", &AdsFile::Controllers::AppOpen, false},
    {"CPInterstitial", &AdsFile::Controllers::CPInterstitial, false},
}};

constexpr std::array<Named<engine::LoadOutcome>, 3> kOutcomes{{
    {"fill", engine::LoadOutcome::Fill},
    {"nofill", engine::LoadOutcome::NoFill},
    {"error", engine::LoadOutcome::Error},
}};

constexpr float kMostLatencySeconds = 60;

// Searches the lists themselves, as the owner map exists only while Load runs. Returns null for an
// id that no controller lists; otherwise the pointer leads into the constant table.
const ControllerEntry* OwnerOf(const AdsFile::Controllers& controllers, const std::string& id) {
    for (const ControllerEntry& controller : kControllers) {
        const Ids& ids = controllers.*controller.ids;
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return &controller;
    }
    return nullptr;
}

std::string UnitWhere(const std::string& source, const std::string& id) {
    return source + ": unit \"" + id + "\"";
}

// Keeps the file's order, which matters for ad units as they are tried in turn; the set serves
// only to find repeats. Positions in the messages count from 0.
Ids TextList(const Fields& fields, std::string_view field) {
    const Json& list = fields.Array(field);
    Ids texts;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        if (!item.is_string() || item.get_ref<const std::string&>().empty()) {
            fields.Fail(field, "has " + Shown(item) + " at position " + std::to_string(i) +
                                   "; each entry must be a non-empty text");
        }
        if (!seen.insert(item.get<std::string>()).second)
            fields.Fail(field, "lists \"" + item.get<std::string>() + "\" twice");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// Reads the fields of one unit entry over `behaviour`; with `complete`, load and latency must be
// there, and so must reward on a rewarded unit.
void ReadUnit(const Json& entry, const std::string& where, bool rewarded, bool complete,
              engine::AdUnitBehaviour& behaviour) {
    if (!entry.is_object())
        throw ContentError(where + " must be an object, but is " + Shown(entry));
    const Fields fields(entry, where);
    fields.RejectUnknown({"load", "latency", "reward"});
    // Load asks for completeness, so a missing field is read anyway and fails; Override does not,
    // so a field left out keeps its present value.
    if (complete || fields.Has("load"))
        behaviour.load = fields.OneOf("load", kOutcomes);
    if (complete || fields.Has("latency"))
        behaviour.latency = fields.Number("latency", 0, kMostLatencySeconds);
    if (!rewarded && fields.Has("reward"))
        fields.Fail("reward", "is only for the units of the rewarded formats");
    if (rewarded && (complete || fields.Has("reward")))
        behaviour.grantsReward = fields.Flag("reward");
}
}  // namespace

AdsFile AdsFile::Load(const std::filesystem::path& file) {
    const std::string source = file.string();
    const Json root = ReadJsonFile(source, "ads file");
    const Fields top(root, source);
    top.RejectUnknown({"testDevices", "controllers", "units"});

    AdsFile ads;
    ads.testDevices = TextList(top, "testDevices");

    const Fields controllers = top.Object("controllers");
    std::vector<std::string_view> names;
    names.reserve(kControllers.size());
    for (const ControllerEntry& controller : kControllers)
        names.push_back(controller.name);
    controllers.RejectUnknown(names);
    // Which controller each id belongs to, so its unit entry is read for that format.
    std::map<std::string, const ControllerEntry*> owner;
    for (const ControllerEntry& controller : kControllers) {
        Ids& ids = ads.controllers.*controller.ids;
        ids = TextList(controllers, controller.name);
        for (const std::string& id : ids) {
            // emplace leaves an earlier owner in place, so `at` gives the controller that came
            // first: an id under both Interstitial and Rewarded fails at Rewarded, as one that
            // Interstitial lists already. A repeat within one list has been refused by TextList.
            if (auto [at, fresh] = owner.emplace(id, &controller); !fresh) {
                controllers.Fail(controller.name, "lists \"" + id + "\", which " +
                                                      std::string(at->second->name) +
                                                      " lists already; each unit has one owner");
            }
        }
    }

    const Fields units = top.Object("units");
    for (const auto& [id, entry] : top.Require("units").items()) {
        auto found = owner.find(id);
        if (found == owner.end())
            throw ContentError(UnitWhere(source, id) + " is not listed by any controller");
        ReadUnit(entry, UnitWhere(source, id), found->second->rewarded, true, ads.units[id]);
    }
    // The loop above refuses entries without an owner; this one refuses listed ids without an
    // entry.
    for (const auto& [id, controller] : owner) {
        if (!ads.units.contains(id)) {
            units.Fail(id, "is missing: " + std::string(controller->name) +
                               " lists it, so it needs a unit entry");
        }
    }
    return ads;
}

// Changes are made in place as the entries are read, so when a later entry throws, those before it
// stay applied.
void AdsFile::Override(const std::filesystem::path& file) {
    const std::string source = file.string();
    const Json root = ReadJsonFile(source, "ads override file");
    const Fields top(root, source);
    top.RejectUnknown({"units"});
    top.Object("units");
    for (const auto& [id, entry] : top.Require("units").items()) {
        const ControllerEntry* owner = OwnerOf(controllers, id);
        if (!owner)
            throw ContentError(UnitWhere(source, id) + " is not one of the game's ad units");
        // A controller lists this id, so after a Load `units` holds it already, and the subscript
        // finds its behaviour instead of adding a default one.
        ReadUnit(entry, UnitWhere(source, id), owner->rewarded, false, units[id]);
    }
}

std::filesystem::path DefaultAdsFile() {
    return std::filesystem::path(SWIVEL_ASSET_DIR) / "ads.json";
}

}  // namespace content
