/*
 * Checks how app::ParseCommandLine turns a list of arguments into app::Options or a one-sentence
 * error. A result has its options set on success and empty on refusal, so the tests assert on them
 * before reading any field and print the error when that fails. Two tests walk the table from
 * app::CommandLineFlags, which makes a newly added flag subject to the same rules for usage text,
 * values and refusals without a new test.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    // Each string is one argument as a shell would deliver it, so the space in "playerName=Ana Lu"
    // is part of the value.
    auto parsed = app::ParseCommandLine(
        {"--headless", "--scene",   "MainScene",         "--seconds",    "2.5",
         "--trace",    "t.jsonl",   "--data-dir",        "/tmp/d",       "--set",
         "level=3",    "--set-str", "playerName=Ana Lu", "--seed",       "42",
         "--dev",      "--ads",     "quiet-ads.json",    "--level-file", "lesson.json"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const app::Options& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.developmentRun);
    EXPECT_EQ(o.scene, "MainScene");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.traceFile, "t.jsonl");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.adsFile, "quiet-ads.json");
    EXPECT_EQ(o.levelFile, "lesson.json");
    // The key and value are split at '=' and the value is already a number here, whereas --set-str
    // keeps its value as text.
    EXPECT_EQ(o.setInts, (std::vector<std::pair<std::string, int>>{{"level", 3}}));
    EXPECT_EQ(o.setStrings,
              (std::vector<std::pair<std::string, std::string>>{{"playerName", "Ana Lu"}}));
}

TEST(CommandLineTest, ReadsTheContentSheetFile) {
    auto parsed = app::ParseCommandLine({"--content-sheet", "docs/content-sheet.png"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->contentSheet, "docs/content-sheet.png");
    // Without the flag the option is unset, which is how a run that wants no sheet is told apart
    // from one that does.
    EXPECT_FALSE(app::ParseCommandLine({}).options->contentSheet);
    auto icons = app::ParseCommandLine({"--app-icons", "web/icons"});
    ASSERT_TRUE(icons.options) << icons.error;
    EXPECT_EQ(icons.options->appIcons, "web/icons");
}

TEST(CommandLineTest, ReadsTheRecordingAndTheAutopilot) {
    // Recording goes together with the autopilot; a script does not, as the refusals further down
    // show.
    auto parsed = app::ParseCommandLine({"--record", "run.script", "--autopilot", "slow"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->recordFile, "run.script");
    EXPECT_EQ(parsed.options->autopilot, "slow");
}

// The usage comes from the same table as the parser: every flag the parser takes is listed with
// its value and its help, and a flag that takes a value refuses to go without one.
TEST(CommandLineTest, TheUsageListsEveryFlagTheParserTakes) {
    const std::string usage = app::Usage();
    for (const app::CommandLineFlag& flag : app::CommandLineFlags()) {
        // The same spelling must appear twice in the usage: in square brackets in the summary, and
        // indented by two spaces in the list of descriptions.
        const std::string shown = flag.Shown();
        EXPECT_NE(usage.find("[" + shown + "]"), std::string::npos) << flag.name;
        // A flag without an alias must be followed by a space, so a longer flag that merely begins
        // with the same letters does not count as a match. A flag with an alias is followed by a
        // comma and that alias.
        EXPECT_NE(usage.find("  " + shown + (flag.alias.empty() ? " " : ", " + flag.alias)),
                  std::string::npos)
            << flag.name;
        EXPECT_NE(usage.find(flag.help), std::string::npos) << flag.name;
        auto alone = app::ParseCommandLine({flag.name});
        if (flag.value.empty()) {
            // In a headless run, which --render asks for.
            auto withHeadless = app::ParseCommandLine({"--headless", flag.name});
            EXPECT_TRUE(withHeadless.options) << flag.name << ": " << withHeadless.error;
        } else {
            EXPECT_FALSE(alone.options) << flag.name;
            // The parser must return the table's own sentence unchanged, so the wording is kept in
            // one place.
            EXPECT_EQ(alone.error, flag.needs);
        }
    }
    // These are subcommands, not flags, so the loop over the flag table does not cover them.
    for (const char* command : {"swivel analytics [--data-dir DIR]", "swivel sim [--levels A..B]"})
        EXPECT_NE(usage.find(command), std::string::npos) << command;
}

TEST(CommandLineTest, HelpAndVersionAskForTheirText) {
    for (const char* asks : {"--help", "-h"}) {
        const auto help = app::ParseCommandLine({asks});
        ASSERT_TRUE(help.options) << help.error;
        EXPECT_TRUE(help.options->help) << asks;
    }
    const auto version = app::ParseCommandLine({"--version"});
    ASSERT_TRUE(version.options) << version.error;
    EXPECT_TRUE(version.options->version);
    EXPECT_EQ(app::VersionLine().rfind("swivel ", 0), 0u);
    // "swivel " is 7 characters long, so a longer line proves that something follows the name.
    EXPECT_GT(app::VersionLine().size(), 7u);
    // An empty command line is valid and must not ask for either text.
    const auto plain = app::ParseCommandLine({});
    ASSERT_TRUE(plain.options) << plain.error;
    EXPECT_FALSE(plain.options->help);
    EXPECT_FALSE(plain.options->version);
}

// Every option that takes a value takes it after '=' as well, and reads the same; a switch takes
// none that way either.
TEST(CommandLineTest, AValueMayFollowAnEqualsSign) {
    // The value after "--trace=" is empty, and the parser must refuse it instead of taking the
    // next argument, "t.jsonl", as the file name.
    auto joined =
        app::ParseCommandLine({"--headless", "--scene=MainScene", "--seconds=2.5", "--set=level=3",
                               "--set-str=playerName=Ana Lu", "--seed=42", "--trace=", "t.jsonl"});
    EXPECT_FALSE(joined.options) << "--trace= gives an empty name";
    EXPECT_EQ(joined.error, "--trace needs a file name");
    // In "--set=level=3" only the first '=' ends the flag's name; the rest, "level=3", is the
    // value and is split again into key and number.
    joined = app::ParseCommandLine({"--headless", "--scene=MainScene", "--seconds=2.5",
                                    "--set=level=3", "--set-str=playerName=Ana Lu", "--seed=42"});
    ASSERT_TRUE(joined.options) << joined.error;
    // The same options in the spaced form serve as the reference, so the comparisons below need no
    // expected values of their own.
    const auto spaced =
        app::ParseCommandLine({"--headless", "--scene", "MainScene", "--seconds", "2.5", "--set",
                               "level=3", "--set-str", "playerName=Ana Lu", "--seed", "42"});
    ASSERT_TRUE(spaced.options) << spaced.error;
    EXPECT_EQ(joined.options->scene, spaced.options->scene);
    EXPECT_EQ(joined.options->seconds, spaced.options->seconds);
    EXPECT_EQ(joined.options->setInts, spaced.options->setInts);
    EXPECT_EQ(joined.options->setStrings, spaced.options->setStrings);
    EXPECT_EQ(joined.options->seed, spaced.options->seed);
    // Flags that take a value are skipped. For the rest, "=1" must be refused, not ignored or read
    // as "on".
    for (const app::CommandLineFlag& flag : app::CommandLineFlags()) {
        if (!flag.value.empty())
            continue;
        const auto valued = app::ParseCommandLine({flag.name + "=1"});
        EXPECT_FALSE(valued.options) << flag.name;
        EXPECT_EQ(valued.error, flag.name + " takes no value");
    }
}

TEST(CommandLineTest, RefusesBadInputWithAReason) {
    // Several rows aim at particular checks. "nan" compares false with every bound, so a test for
    // "too small or too large" alone would let it through. 1e12 is finite but above the limit of
    // 1000000 seconds, and 99999999999 does not fit the int that --set stores. "=3" has a value
    // but no key. The last row combines --autopilot with --script, and the error has to name
    // --autopilot, the first of the two.
    for (std::vector<std::string> bad :
         std::vector<std::vector<std::string>>{{"--bogus"},
                                               {"--seconds"},
                                               {"--seconds", "-1"},
                                               {"--seconds", "abc"},
                                               {"--seconds", "nan"},
                                               {"--seconds", "inf"},
                                               {"--seconds", "1e300"},
                                               {"--seconds", "1e12"},
                                               {"--set", "level"},
                                               {"--set", "level=x"},
                                               {"--set", "level=99999999999"},
                                               {"--set", "=3"},
                                               {"--seed", "-2"},
                                               {"--scene"},
                                               {"--set-str", "novalue"},
                                               {"--content-sheet"},
                                               {"--content-sheet", ""},
                                               {"--app-icons"},
                                               {"--ads"},
                                               {"--ads", ""},
                                               {"--record"},
                                               {"--autopilot", "reckless"},
                                               {"--autopilot", "careful", "--script", "s"}}) {
        auto parsed = app::ParseCommandLine(bad);
        EXPECT_FALSE(parsed.options) << bad[0];
        // One sentence that names the option it is about.
        EXPECT_NE(parsed.error.find(bad[0].substr(0, bad[0].find('='))), std::string::npos)
            << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
    // The message names the flag alone and drops the "=3", while a stray word without dashes is
    // reported in the same form.
    EXPECT_EQ(app::ParseCommandLine({"--bogus=3"}).error, "unknown option --bogus");
    EXPECT_EQ(app::ParseCommandLine({"stray"}).error, "unknown option stray");
}

}  // namespace
