/*
 * Checks that VibrateMN turns the integer stored under game::keys::vibrate into an on or off
 * state, and that changing the setting writes it back. Each test seeds the store first, then adds
 * the component, then runs a frame, because the stored value is taken up at start and not when the
 * component is made. Vibrations and store writes are counted from events in the world's trace.
 */
#include <gtest/gtest.h>

#include <optional>

#include "frontend/vibrate_mn.h"
#include "game_base/store_keys.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;
using game::VibrateMN;

class VibrateMNTest : public testing_support::WorldTest {
protected:
    VibrateMN& MakeManager() { return CreateGameObject("VibrateMN").AddComponent<VibrateMN>(); }
    size_t Vibrations() const { return world->trace().EventsNamed("vibrate").size(); }
    size_t StoreWrites() const { return world->trace().EventsNamed("store.int").size(); }
};

struct StoredVibrate {
    std::optional<int> stored;
    int virate;
    bool on;
};

class VibrateMNStart : public VibrateMNTest, public testing::WithParamInterface<StoredVibrate> {};

TEST_P(VibrateMNStart, HoldsOneUntilStartThenTheStoredValue) {
    if (GetParam().stored)
        world->store().SetInt(game::keys::vibrate, *GetParam().stored);
    // Taken after the seeding above, so that write is outside the count. The closing comparison
    // then shows that loading the value and vibrating write nothing to the store.
    const size_t writesBefore = StoreWrites();
    VibrateMN& vibrate = MakeManager();
    EXPECT_EQ(vibrate.Virate, 1);
    Frames(1);
    EXPECT_EQ(vibrate.Virate, GetParam().virate);
    EXPECT_EQ(vibrate.IsVirate(), GetParam().on);
    vibrate.DoVibrate();
    EXPECT_EQ(Vibrations(), GetParam().on ? 1u : 0u);
    EXPECT_EQ(StoreWrites(), writesBefore);
}

// Exactly 1 means on. A stored 2 is kept as 2, not turned into 1, yet IsVirate() is false and
// DoVibrate() stays silent. With nothing stored the value stays at 1, so vibration is on by
// default.
INSTANTIATE_TEST_SUITE_P(StoredValues, VibrateMNStart,
                         testing::Values(StoredVibrate{std::nullopt, 1, true},
                                         StoredVibrate{1, 1, true}, StoredVibrate{0, 0, false},
                                         StoredVibrate{2, 2, false}),
                         [](const auto& info) {
                             const auto& stored = info.param.stored;
                             return stored ? "Stored" + std::to_string(*stored) : "Absent";
                         });

struct SetCase {
    bool canVibrate;
    int stored;
};

class VibrateMNSet : public VibrateMNTest, public testing::WithParamInterface<SetCase> {};

TEST_P(VibrateMNSet, StoresOneOrZeroAndTakesEffectAtOnce) {
    world->store().SetInt(game::keys::vibrate,
                          GetParam().canVibrate ? 0 : 1);  // start the other way
    VibrateMN& vibrate = MakeManager();
    Frames(1);
    vibrate.SetVibrate(GetParam().canVibrate);
    EXPECT_EQ(vibrate.Virate, GetParam().stored);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(world->store().GetInt(game::keys::vibrate, -1), GetParam().stored);
    EXPECT_EQ(vibrate.IsVirate(), GetParam().canVibrate);
    vibrate.DoVibrate();
    EXPECT_EQ(Vibrations(), GetParam().canVibrate ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, VibrateMNSet,
                         testing::Values(SetCase{true, 1}, SetCase{false, 0}),
                         [](const auto& info) { return info.param.canVibrate ? "On" : "Off"; });

}  // namespace
