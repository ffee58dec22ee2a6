#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "app/levels/hazard_kinds.h"
#include "app/levels/level_generator.h"
#include "app/levels/shape_rules.h"
#include "content/formats/level_text.h"

namespace {
using levels::Hazard;

struct TierSeed {
    int tier;
    int seed;
};

class GeneratedLayout : public testing::TestWithParam<TierSeed> {};

// Whatever the tier and the seed: a layout the game's own reader accepts as it is written, that
// holds every fairness rule, says where it came from and holds only the tier's hazards.
TEST_P(GeneratedLayout, PassesTheContentCheckAndTheFairnessRules) {
    const auto [tier, seed] = GetParam();
    levels::GenerateRequest request;
    request.tier = tier;
    request.seed = seed;
    const levels::GeneratedLevel level = levels::Generate(request);
    const content::LevelLayout read =
        content::ParseLevel(content::LevelText(level.layout), "generated.json");
    EXPECT_EQ(content::LevelText(read), content::LevelText(level.layout));
    ASSERT_TRUE(read.generated);
    EXPECT_EQ(*read.generated, (content::LevelOrigin{tier, seed}));
    for (const levels::Breach& b : levels::FairnessBreaches(read))
        ADD_FAILURE() << b.rule << ": " << b.detail;
    const std::vector<Hazard> known = levels::KnownAt(levels::FirstLevelOf(tier));
    for (Hazard h : levels::HazardsIn(read)) {
        EXPECT_NE(std::find(known.begin(), known.end(), h), known.end())
            << levels::KindOf(h).name << " is not yet known in tier " << tier;
    }
    EXPECT_FALSE(read.name.empty());
}

// The same request gives the same file; another seed another layout.
TEST_P(GeneratedLayout, IsTheSameForTheSameSeed) {
    const auto [tier, seed] = GetParam();
    levels::GenerateRequest request;
    request.tier = tier;
    request.seed = seed;
    const std::string first = content::LevelText(levels::Generate(request).layout);
    EXPECT_EQ(content::LevelText(levels::Generate(request).layout), first);
    request.seed = seed + 1;
    EXPECT_NE(content::LevelText(levels::Generate(request).layout), first);
}

std::vector<TierSeed> EveryTierWithThreeSeeds() {
    std::vector<TierSeed> cases;
    for (int tier = 1; tier <= content::LevelOrigin::kTiers; ++tier) {
        for (int seed : {1, 123, 90210})
            cases.push_back({tier, seed});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Tiers, GeneratedLayout, testing::ValuesIn(EveryTierWithThreeSeeds()),
                         [](const testing::TestParamInfo<TierSeed>& info) {
                             return "Tier" + std::to_string(info.param.tier) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// A lesson holds its hazard among plain blocks and nothing else; the next levels pair it with
// blocks again.
class Lesson : public testing::TestWithParam<Hazard> {};

TEST_P(Lesson, TeachesTheHazardAmongPlainBlocksAndThenPairsIt) {
    const Hazard taught = GetParam();
    const int tier = levels::TierOf(levels::KindOf(taught).taughtAt);
    for (int seed : {3, 44}) {
        levels::GenerateRequest lesson;
        lesson.tier = tier;
        lesson.seed = seed;
        lesson.allowed = levels::KnownAt(levels::KindOf(taught).taughtAt);
        lesson.teach = taught;
        const levels::GeneratedLevel level = levels::Generate(lesson);
        EXPECT_EQ(levels::HazardsIn(level.layout), (std::vector<Hazard>{Hazard::Block, taught}));
        // Named for what it teaches: "First Bumpers", never for the blocks around it.
        const auto nouns = levels::KindOf(taught).nouns;
        EXPECT_TRUE(std::any_of(nouns.begin(), nouns.end(), [&](std::string_view noun) {
            return level.layout.name == "First " + std::string(noun);
        })) << level.layout.name;

        levels::GenerateRequest pairing = lesson;
        pairing.teach.reset();
        pairing.pair = taught;
        EXPECT_EQ(levels::HazardsIn(levels::Generate(pairing).layout),
                  (std::vector<Hazard>{Hazard::Block, taught}))
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, Lesson,
                         testing::Values(Hazard::Barrier, Hazard::Bumper, Hazard::Boost,
                                         Hazard::Slick, Hazard::Conveyor, Hazard::Arm),
                         [](const testing::TestParamInfo<Hazard>& info) {
                             return std::string(levels::KindOf(info.param).name);
                         });

// Another level's name is not given again while the generator has other words for it.
TEST(LevelGenerator, AvoidsNamesAlreadyTaken) {
    levels::GenerateRequest request;
    request.tier = 4;
    request.seed = 9;
    const std::string name = levels::Generate(request).layout.name;
    request.takenNames = {name};
    EXPECT_NE(levels::Generate(request).layout.name, name);
}

TEST(LevelGenerator, RefusesATierOffTheCurve) {
    levels::GenerateRequest request;
    request.tier = 11;
    EXPECT_THROW(levels::Generate(request), std::invalid_argument);
    request.tier = 0;
    EXPECT_THROW(levels::Generate(request), std::invalid_argument);
}

}  // namespace
