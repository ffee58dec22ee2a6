/*
 * Checks how the simulator's command line becomes options. ParseSimOptions gives back either
 * filled options or an error text, so the tests look at the options first and print the error if
 * there are none. They cover a full command line, the defaults, refused input, and the agreement
 * between the parser, the usage and the help, which is checked by walking SimOptionTable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/tools/sim_options.h"

namespace {

TEST(SimOptionsTest, ReadsEveryOption) {
    auto parsed = tools::ParseSimOptions(
        {"--levels", "3..7", "--runs", "5", "--style", "careful,slow", "--seed", "9", "--csv",
         "t.csv", "--chart", "c.png", "--jobs", "2", "--level-file", "lesson.json"});
    // Stops the test here on a failed parse, since the next line dereferences the options.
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

// An empty command line has to parse, as no option is required. The 0 for jobs can only mean that
// the option was left out, because an explicit "--jobs 0" is refused.
TEST(SimOptionsTest, DefaultsToEveryLevelTwentyRunsCasualOnEveryCore) {
    auto parsed = tools::ParseSimOptions({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->firstLevel, 1);
    EXPECT_EQ(parsed.options->lastLevel, 12);
    EXPECT_EQ(parsed.options->runs, 20);
    EXPECT_EQ(parsed.options->styles.at(0).name, "casual");
    EXPECT_EQ(parsed.options->jobs, 0);
    EXPECT_FALSE(parsed.options->chartFile) << "no chart unless one is asked for";
    // A single number sets both ends of the range, so "4" plays level 4 alone, and "all" stands
    // for the three styles.
    auto one = tools::ParseSimOptions({"--levels", "4", "--style", "all"});
    ASSERT_TRUE(one.options);
    EXPECT_EQ(one.options->firstLevel, 4);
    EXPECT_EQ(one.options->lastLevel, 4);
    EXPECT_EQ(one.options->styles.size(), 3u);
}

// The cases cover a missing value, an empty one, numbers out of range, a range that runs backwards
// or lacks an end, an unknown style, a list with a trailing comma and an unknown option.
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
        // The message has to name the option at fault, so that a long command line can be put
        // right from the error alone.
        EXPECT_NE(parsed.error.find(bad[0]), std::string::npos) << parsed.error;
    }
}

// The usage and the help come from the table the parser reads: every option is shown with its
// value and its help, one that takes a value refuses to go without one, and each reads the same
// after '=' as after a space.
TEST(SimOptionsTest, TheHelpListsEveryOptionTheParserTakes) {
    const std::string usage = tools::SimUsage();
    const std::string help = tools::SimHelp();
    // Searching backwards from position 0 can match only there, so this holds only if the help
    // begins with the usage.
    EXPECT_EQ(help.rfind(usage, 0), 0u);
    // One valid example for each option that takes a value. A new option of that kind needs an
    // entry here, or the lookup below fails with its name.
    const std::vector<std::pair<std::string, std::string>> values{
        {"--levels", "2..3"}, {"--runs", "4"},           {"--style", "slow"},
        {"--seed", "8"},      {"--csv", "t.csv"},        {"--chart", "c.png"},
        {"--jobs", "3"},      {"--level-file", "l.json"}};
    for (const tools::SimOption& option : tools::SimOptionTable()) {
        EXPECT_NE(usage.find("[" + option.Shown() + "]"), std::string::npos) << option.name;
        EXPECT_NE(help.find("  " + option.Shown()), std::string::npos) << option.name;
        EXPECT_NE(help.find(option.help), std::string::npos) << option.name;
        // An option without a value has nothing to leave out or to join with '=', so only its
        // place in the texts is checked.
        if (option.value.empty())
            continue;
        // Without its value the option must fail with exactly the text its table row holds, so the
        // wording is kept in one place.
        auto alone = tools::ParseSimOptions({option.name});
        EXPECT_FALSE(alone.options) << option.name;
        EXPECT_EQ(alone.error, option.needs);
        auto value = std::find_if(values.begin(), values.end(),
                                  [&](const auto& v) { return v.first == option.name; });
        ASSERT_NE(value, values.end()) << option.name << " has no example here";
        auto spaced = tools::ParseSimOptions({option.name, value->second});
        // For example "--runs=4" against "--runs" followed by "4". Both must fill the options
        // alike, and the fields the example doesn't touch must keep the same defaults.
        auto joined = tools::ParseSimOptions({option.name + "=" + value->second});
        ASSERT_TRUE(spaced.options) << spaced.error;
        ASSERT_TRUE(joined.options) << joined.error;
        EXPECT_EQ(spaced.options->firstLevel, joined.options->firstLevel);
        EXPECT_EQ(spaced.options->runs, joined.options->runs);
        EXPECT_EQ(spaced.options->styles.size(), joined.options->styles.size());
        EXPECT_EQ(spaced.options->seed, joined.options->seed);
        EXPECT_EQ(spaced.options->csvFile, joined.options->csvFile);
        EXPECT_EQ(spaced.options->chartFile, joined.options->chartFile);
        EXPECT_EQ(spaced.options->jobs, joined.options->jobs);
    }
    // Asking for help is a successful parse with a flag set, not an error.
    for (const char* asks : {"--help", "-h"})
        EXPECT_TRUE(tools::ParseSimOptions({asks}).options->help) << asks;
}

}  // namespace
