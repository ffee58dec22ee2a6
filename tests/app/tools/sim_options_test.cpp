#include <gtest/gtest.h>

#include "app/tools/sim_options.h"

namespace {

TEST(SimOptionsTest, ReadsEveryOption) {
    auto parsed = tools::ParseSimOptions(
        {"--levels", "3..7", "--runs", "5", "--style", "careful,slow", "--seed", "9", "--csv",
         "t.csv", "--chart", "c.png", "--jobs", "2", "--level-file", "lesson.json"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const tools::SimOptions& o = *parsed.options;
    EXPECT_EQ(o.firstLevel, 3);
    EXPECT_EQ(o.lastLevel, 7);
    EXPECT_EQ(o.runs, 5);
    ASSERT_EQ(o.styles.size(), 2u);
    EXPECT_EQ(o.styles[0].name, "careful");
    EXPECT_EQ(o.styles[1].name, "slow");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.csvFile, "t.csv");
    EXPECT_EQ(o.chartFile, "c.png");
    EXPECT_EQ(o.jobs, 2);
    EXPECT_EQ(o.levelFile, "lesson.json");
}

TEST(SimOptionsTest, DefaultsToEveryLevelTwentyRunsCasualOnEveryCore) {
    auto parsed = tools::ParseSimOptions({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->firstLevel, 1);
    EXPECT_EQ(parsed.options->lastLevel, 12);
    EXPECT_EQ(parsed.options->runs, 20);
    EXPECT_EQ(parsed.options->styles.at(0).name, "casual");
    EXPECT_EQ(parsed.options->jobs, 0);
    EXPECT_EQ(parsed.options->chartFile, "sim-chart.png");
    auto one = tools::ParseSimOptions({"--levels", "4", "--style", "all"});
    ASSERT_TRUE(one.options);
    EXPECT_EQ(one.options->firstLevel, 4);
    EXPECT_EQ(one.options->lastLevel, 4);
    EXPECT_EQ(one.options->styles.size(), 3u);
}

TEST(SimOptionsTest, RefusesBadInputWithAReason) {
    for (std::vector<std::string> bad :
         std::vector<std::vector<std::string>>{{"--levels"},
                                               {"--levels", "0..3"},
                                               {"--levels", "5..2"},
                                               {"--levels", "1..x"},
                                               {"--levels", "..3"},
                                               {"--runs", "0"},
                                               {"--runs", "-4"},
                                               {"--style", "reckless"},
                                               {"--style", "careful,"},
                                               {"--style", ""},
                                               {"--seed", "-1"},
                                               {"--csv", ""},
                                               {"--chart"},
                                               {"--jobs", "0"},
                                               {"--jobs", "two"},
                                               {"--level-file"},
                                               {"--fast"}}) {
        auto parsed = tools::ParseSimOptions(bad);
        EXPECT_FALSE(parsed.options) << bad[0] << (bad.size() > 1 ? " " + bad[1] : "");
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
