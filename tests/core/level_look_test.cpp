/*
 * Checks three things that follow from the stored level: the fog colour, the play camera's
 * position and the layout that gets built. Each suite runs a table of stored values, and the value
 * is stored before the code under test reads it. The fog and camera tables have rows on both sides
 * of their threshold, so a limit that is off by one fails a row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "core/camera_script.h"
#include "core/fog_color.h"
#include "core/level_data.h"
#include "game_base/store_keys.h"
#include "platform/render/render_settings.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

// What a level's look and layout read from the stored level, which a fresh install lacks.
class LevelLookTest : public testing_support::WorldTest {
protected:
    // With nullopt the key stays unwritten, so the code under test falls back on its own default,
    // which is not the same case as a stored 0.
    void Store(std::optional<int> level) {
        if (level)
            world->store().SetInt(game::keys::level, *level);
    }
};

// Names a case by its stored level, so ctest lists what each shows.
template <class Case>
std::string StoredName(const testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts only letters, digits and underscores here and wants each name once per
    // suite, so a negative level or a repeated one would not do.
    return info.param.stored ? "Stored" + std::to_string(*info.param.stored) : "Fresh";
}

constexpr Color kDaylight = Hex(0xbfe3ff);
constexpr Color kDusk = Hex(0xf0a070);

struct FogCase {
    std::optional<int> stored;
    Color expected;
};

class FogByLevel : public LevelLookTest, public testing::WithParamInterface<FogCase> {};

TEST_P(FogByLevel, TheFirstColourLastsToLevelFourAndTheSecondFollows) {
    Store(GetParam().stored);
    auto& fog = CreateGameObject("FogColor").AddComponent<game::FogColor>();
    fog.fogColor = {kDaylight, kDusk};
    fog.ChangeFogColor();
    EXPECT_EQ(RenderSettings::fogColor(), GetParam().expected);
}

// The change falls between 4 and 5. The row for 40 shows that the second colour holds far beyond
// the switch.
INSTANTIATE_TEST_SUITE_P(StoredLevels, FogByLevel,
                         testing::Values(FogCase{std::nullopt, kDaylight}, FogCase{0, kDaylight},
                                         FogCase{2, kDaylight}, FogCase{3, kDaylight},
                                         FogCase{4, kDaylight}, FogCase{5, kDusk},
                                         FogCase{6, kDusk}, FogCase{40, kDusk}),
                         StoredName<FogCase>);

struct PresetCase {
    std::optional<int> stored;
    bool preset;
};

class CameraPreset : public LevelLookTest, public testing::WithParamInterface<PresetCase> {};

// The preset stands where level 3 and later start; the rotation is never touched.
TEST_P(CameraPreset, PlacesTheCameraAtTheGridFromLevelThreeOn) {
    Store(GetParam().stored);
    const vec3 built(4, 5, 6);
    GameObject& eye = CreateGameObject("PlayCamera");
    eye.transform().SetPose(built, EulerToQuat({20, 0, 0}));
    // Read back from the transform, so the exact comparison below is with the value the transform
    // really held before the component was added.
    const quat pitch = eye.transform().rotation();
    eye.AddComponent<game::CameraScript>();
    EXPECT_EQ(eye.transform().position(), built) << "the preset waits for the start";
    // The component moves the camera only once a frame runs; the check above holds it to that.
    Frames(1);
    const vec3 expected = GetParam().preset ? vec3(0.1f, 7.8f, -74.6f) : built;
    EXPECT_EQ(eye.transform().position(), expected);
    EXPECT_EQ(eye.transform().rotation(), pitch);
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, CameraPreset,
                         testing::Values(PresetCase{std::nullopt, false}, PresetCase{0, false},
                                         PresetCase{1, false}, PresetCase{2, false},
                                         PresetCase{3, true}, PresetCase{12, true}),
                         StoredName<PresetCase>);

struct LayoutCase {
    std::optional<int> stored;
    const char* built;
    int storedAfterAdvance;
};

class LastLayout : public LevelLookTest, public testing::WithParamInterface<LayoutCase> {};

// Past the last layout the last one is built again, and an advance stores no more than the
// number of layouts, however large the stored value has become.
TEST_P(LastLayout, PastTheLastLayoutTheLastIsBuiltAndTheLevelStaysThere) {
    Store(GetParam().stored);
    game::LevelData levels;
    // Each lambda copies the pointer to a string literal, which outlives the loop, so the layout
    // can be built later under the right name.
    for (const char* name : {"first", "second", "third"})
        levels.ListLevel.emplace_back(name,
                                      [name]() -> GameObject& { return CreateGameObject(name); });
    EXPECT_EQ(levels.GetcurrLevelMap().name(), GetParam().built);
    levels.UpdateCurrLevel();
    EXPECT_EQ(world->store().GetInt(game::keys::level), GetParam().storedAfterAdvance);
    EXPECT_EQ(levels.currLevel, GetParam().storedAfterAdvance);
}

// With three layouts, a stored 2 builds "second" and advances to 3, while 3 and 4 both build
// "third" and end at 3. A fresh store behaves like level 1. INT_MAX is there because adding one to
// it does not fit an int.
INSTANTIATE_TEST_SUITE_P(StoredLevels, LastLayout,
                         testing::Values(LayoutCase{std::nullopt, "first", 2},
                                         LayoutCase{1, "first", 2}, LayoutCase{2, "second", 3},
                                         LayoutCase{3, "third", 3}, LayoutCase{4, "third", 3},
                                         LayoutCase{INT_MAX, "third", 3}),
                         StoredName<LayoutCase>);

TEST_F(LevelLookTest, ACatalogueWithNoLayoutIsAnError) {
    game::LevelData levels;
    // Any class derived from std::logic_error passes as well.
    EXPECT_THROW((void)levels.GetcurrLevelMap(), std::logic_error);
}

}  // namespace
