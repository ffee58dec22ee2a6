/*
 * Runs five tests over every row of kUnits, so one test body covers each ad format through the
 * callbacks its row supplies. A test builds the manager with a list of ids, triggers loads,
 * advances frames so that answers can arrive, and then reads the "ad" events of the world's trace
 * and the log lines. Ids ending in "-fail" are those whose loads are expected to fail. Since
 * events are recorded in call order, the list of loaded units shows the path a pass took.
 */
#include "ads/ad_unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/ads_fixture.h"

// What the five controllers share: the pass over the ad-unit ids, its end, and the guards.

namespace {
using engine::AdFormat;
using game::AdsManagerWrapper;
using testing_support::AdsSetup;
using testing_support::Strings;

// Adapts one controller to the shared tests: the callbacks hide differing method names and
// signatures, and the strings hold its log wording.
struct UnitCase {
    std::string name;
    AdFormat format;
    std::function<void(AdsSetup&, const Strings&)> setIds;
    std::function<engine::Component&(AdsManagerWrapper&)> unit;
    std::function<void(AdsManagerWrapper&)> load;
    // What the game asks of the unit when it wants an ad: may start a load.
    std::function<void(AdsManagerWrapper&)> demand;
    // Shows the loaded ad; none for the banner, which stays until hidden.
    std::function<void(AdsManagerWrapper&)> show;
    // A stem, not a whole line: the tests expect the position in the id list after it, such as "0"
    // for the first id.
    std::string loadingLine;
    std::string loadedLine;  // empty: the unit logs no line on success
    // Expected as the whole line, with no position after it.
    std::string failureLine;
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of the
// object's raw bytes.
void PrintTo(const UnitCase& c, std::ostream* out) {
    *out << c.name;
}

// The demand differs by row: an availability query for three formats, ShowAd itself for AppOpen
// and Banner. A new row needs a unique name fit for a test name, and a null show if nothing is to
// be shown and closed.
const UnitCase kUnits[] = {
    {"Interstitial", AdFormat::Interstitial, [](AdsSetup& s, const Strings& ids) { s.inter = ids; },
     [](AdsManagerWrapper& a) -> engine::Component& { return *a._inter; },
     [](AdsManagerWrapper& a) { a._inter->LoadAd(); },
     [](AdsManagerWrapper& a) { a._inter->isAdAvailable(); },
     [](AdsManagerWrapper& a) { a._inter->ShowAd(); }, "Inter Loading with ID Number",
     "Inter Loaded with ID Number", "Inter Failed to Load"},
    {"Rewarded", AdFormat::Rewarded, [](AdsSetup& s, const Strings& ids) { s.rewarded = ids; },
     [](AdsManagerWrapper& a) -> engine::Component& { return *a._rewarded; },
     [](AdsManagerWrapper& a) { a._rewarded->LoadAd(); },
     [](AdsManagerWrapper& a) { a._rewarded->isAdAvailable(); },
     [](AdsManagerWrapper& a) { a._rewarded->ShowAd(nullptr); }, "Rewarded Loading with ID Number",
     "Rewarded Loaded with ID Number", "Rewarded Failed to Load"},
    {"RewardedInterstitial", AdFormat::RewardedInterstitial,
     [](AdsSetup& s, const Strings& ids) { s.rewardInter = ids; },
     [](AdsManagerWrapper& a) -> engine::Component& { return *a._rewardInter; },
     [](AdsManagerWrapper& a) { a._rewardInter->LoadAd(); },
     [](AdsManagerWrapper& a) { a._rewardInter->IsAdAvailable(); },
     [](AdsManagerWrapper& a) { a._rewardInter->ShowAd(nullptr); },
     "RewardInterStitial Loading ID Number", "", "RewardInterStitial Failed to Load"},
    {"AppOpen", AdFormat::AppOpen, [](AdsSetup& s, const Strings& ids) { s.appOpen = ids; },
     [](AdsManagerWrapper& a) -> engine::Component& { return *a._appOpen; },
     [](AdsManagerWrapper& a) { a._appOpen->LoadAd(); },
     [](AdsManagerWrapper& a) { a._appOpen->ShowAd(); },
     [](AdsManagerWrapper& a) { a._appOpen->ShowAd(); }, "Open Ad Loading ID Number",
     "Open Ad Loaded ID Number", "App Open Failed to Load"},
    {"Banner", AdFormat::Banner, [](AdsSetup& s, const Strings& ids) { s.banner = ids; },
     [](AdsManagerWrapper& a) -> engine::Component& { return *a._banner; },
     [](AdsManagerWrapper& a) { a._banner->LoadAd(); },
     [](AdsManagerWrapper& a) {
         a._banner->ShowAd(game::AdPosition::Bottom, game::AdSize::SmartBanner);
     },
     nullptr, "Banner Loading with ID Number", "Banner Loaded with ID Number",
     "Banner Failed to Load"},
};

// Each TEST_P below runs once per UnitCase, and the helpers narrow trace and log to the format
// under test.
class AdUnitPass : public testing_support::AdsGameTest,
                   public testing::WithParamInterface<UnitCase> {
protected:
    // Sets only the list of the format under test; the other formats keep the defaults of
    // AdsSetup.
    AdsManagerWrapper& MakeWithIds(const Strings& ids) {
        AdsSetup setup;
        GetParam().setIds(setup, ids);
        return MakeAds(setup);
    }
    std::string Format() const { return std::string(engine::ToString(GetParam().format)); }
    // The units of this format's loads, in order.
    Strings LoadedUnits() const {
        Strings units;
        for (const auto& line : world->trace().EventsNamed("ad")) {
            if (line["call"] == "load" && line["format"] == Format())
                units.push_back(line["unit"]);
        }
        return units;
    }
    Strings LinesStartingWith(const std::string& stem) const {
        Strings found;
        for (const auto& line : AdsLines()) {
            // rfind from position 0 is a prefix test, which an empty stem would pass on every
            // line. The check for empty makes a unit without a loaded line yield an empty list
            // instead.
            if (!stem.empty() && line.rfind(stem, 0) == 0)
                found.push_back(line);
        }
        return found;
    }
};

TEST_P(AdUnitPass, FailingIdsFallThroughAtOnceAndAShowStartsAgainAtTheFirst) {
    const UnitCase& c = GetParam();
    AdsManagerWrapper& ads = MakeWithIds({"a-fail", "b-fail", "c"});
    c.load(ads);
    Frames(3);
    EXPECT_EQ(LoadedUnits(), (Strings{"a-fail", "b-fail", "c"}));
    const std::string format = Format();
    auto first = FrameOf("ad", {{"call", "load"}, {"format", format}, {"unit", "a-fail"}});
    auto second = FrameOf("ad", {{"call", "load"}, {"format", format}, {"unit", "b-fail"}});
    auto third = FrameOf("ad", {{"call", "load"}, {"format", format}, {"unit", "c"}});
    // Stops the test here if a load is absent, since the optionals are dereferenced next.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(*second, *first + 1) << "the next id loads as soon as the failure arrives";
    EXPECT_EQ(*third, *second + 1);
    // The suffix is the position in the list, so it runs 0, 1, 2 across the three ids.
    EXPECT_EQ(LinesStartingWith(c.loadingLine),
              (Strings{c.loadingLine + "0", c.loadingLine + "1", c.loadingLine + "2"}));
    // Only "c" at position 2 loads, so one line ending in 2 is expected, or none for the unit that
    // logs no success.
    EXPECT_EQ(LinesStartingWith(c.loadedLine),
              c.loadedLine.empty() ? Strings{} : Strings{c.loadedLine + "2"});
    // A failure with another id still to try must not log the failure line; that belongs to the
    // end of the pass.
    EXPECT_TRUE(LinesStartingWith(c.failureLine).empty());

    if (!c.show)
        return;
    c.show(ads);
    Frames(3);
    EXPECT_EQ(CallsNamed("show"), Strings{format + " c"});
    const Strings units = LoadedUnits();
    // Three loads from the first pass plus the reload after the show; checked first so that
    // units[3] exists.
    ASSERT_GE(units.size(), 4u);
    EXPECT_EQ(units[3], "a-fail") << "after a show the next ad loads from the first id";
}

TEST_P(AdUnitPass, WhenEveryIdFailsOneLineEndsThePassAndTheNextDemandStartsAgain) {
    const UnitCase& c = GetParam();
    AdsManagerWrapper& ads = MakeWithIds({"a-fail", "b-fail"});
    c.load(ads);
    // More frames than two ids need at one load a frame, so an unwanted retry would have room to
    // appear.
    Frames(5);
    EXPECT_EQ(LoadedUnits(), (Strings{"a-fail", "b-fail"})) << "no retry on a timer";
    // Compares the whole list, so a line for each failed id would fail here as well as a missing
    // one.
    EXPECT_EQ(LinesStartingWith(c.failureLine), Strings{c.failureLine});

    c.demand(ads);
    // No frame passes after the demand, so the load must be issued within that call.
    EXPECT_EQ(LoadedUnits(), (Strings{"a-fail", "b-fail", "a-fail"}));
    EXPECT_EQ(LinesStartingWith(c.loadingLine).back(), c.loadingLine + "0");
}

TEST_P(AdUnitPass, ADemandWhileALoadIsUnderWayStartsNoOther) {
    const UnitCase& c = GetParam();
    // The delay has to outlast the two frames below, so that the third demand still finds the
    // first load unanswered.
    Sdk().SetLoadDelay(600);
    AdsManagerWrapper& ads = MakeWithIds({"a"});
    c.demand(ads);
    // The second demand comes in the same frame as the first, the third two frames later; one load
    // in all is expected.
    c.demand(ads);
    Frames(2);
    c.demand(ads);
    EXPECT_EQ(LoadedUnits(), Strings{"a"});
}

TEST_P(AdUnitPass, AnEmptyListNeverLoadsAndSaysSo) {
    const UnitCase& c = GetParam();
    AdsManagerWrapper& ads = MakeWithIds({});
    // Tries each way in, load, demand and show, as none may reach the SDK without an id.
    c.load(ads);
    c.demand(ads);
    if (c.show)
        c.show(ads);
    Frames(2);
    EXPECT_TRUE(LoadedUnits().empty());
    EXPECT_TRUE(CallsNamed("show").empty());
    EXPECT_TRUE(LinesStartingWith(c.loadingLine).empty());
    const Strings lines = LogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        // Matches only the start of the line, so any text after the message does not matter.
        return line.rfind("Veltro" + c.unit(ads).Name() + ": no ad-unit id", 0) == 0;
    })) << "the designer is told which unit has no ids, through the ad manager's log";
}

TEST_P(AdUnitPass, AUnitGoneBeforeItsAdAnswersHearsNothing) {
    const UnitCase& c = GetParam();
    AdsManagerWrapper& ads = MakeWithIds({"a-fail", "b"});
    // Destroyed at the end of the frame of the load, before the answer arrives.
    InNextUpdate([&] {
        // The lambda captures locals by reference, so it has to run within the Frames call below,
        // while they still exist.
        c.load(ads);
        engine::Destroy(c.unit(ads).gameObject());
    });
    Frames(3);
    // Had the failure been heard, "b" would have loaded next, so its absence is the proof.
    EXPECT_EQ(LoadedUnits(), Strings{"a-fail"}) << "the failure reached a destroyed unit";
    EXPECT_TRUE(LinesStartingWith(c.failureLine).empty());
}

// The lambda makes the row's name the test suffix, so a failure names its format; GoogleTest needs
// these names to be unique.
INSTANTIATE_TEST_SUITE_P(Controllers, AdUnitPass, testing::ValuesIn(kUnits),
                         [](const auto& info) { return info.param.name; });

}  // namespace
