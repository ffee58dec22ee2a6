#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>

#include "app/tools/sim_command.h"
#include "app/tools/sim_options.h"
#include "support/temp_folder.h"

namespace {

struct BadCase {
    std::vector<std::string> args;
    const char* says;
};

class BadSimOptions : public testing::TestWithParam<BadCase> {};

// A mistake is one line that names the option and points at the help, and exit code 2, like the
// rest of the command line.
TEST_P(BadSimOptions, SayWhatIsWrongInOneLineAndExitWithTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(tools::RunSim(GetParam().args, out, err), 2);
    EXPECT_EQ(err.str(),
              std::string("swivel sim: ") + GetParam().says + "; see swivel sim --help\n");
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadSimOptions,
    testing::Values(BadCase{{"--runs", "x"}, "--runs needs a whole number of runs, 1 or more"},
                    BadCase{{"--levels=1..1000"}, "--levels goes up to 100: there are 100 levels"},
                    BadCase{{"--style", "sloppy"},
                            "--style needs careful, casual, slow, a list of them with commas, "
                            "or all"},
                    BadCase{{"--fast"}, "unknown option --fast"}),
    [](const testing::TestParamInfo<BadCase>& info) {
        std::string name;
        for (char c : info.param.args.front())
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(SimCommandTest, HelpPrintsTheSimsOwnHelp) {
    for (const char* asks : {"--help", "-h"}) {
        std::ostringstream out, err;
        EXPECT_EQ(tools::RunSim({asks}, out, err), 0);
        EXPECT_EQ(out.str(), tools::SimHelp() + "\n");
        EXPECT_EQ(err.str(), "");
    }
}

// A short simulation prints its table and the speed figure, writes the CSV and the chart.
TEST(SimCommandTest, PlaysTheLevelsAndWritesTheTableAndTheChart) {
    const testing_support::TempFolder folder{"sim-command"};
    std::ostringstream out, err;
    int code = tools::RunSim({"--levels", "1..2", "--runs", "2", "--jobs", "2", "--csv",
                              (folder / "t.csv").string(), "--chart", (folder / "c.png").string()},
                             out, err);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_NE(out.str().find("casual       1     2"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("casual       2     2"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("races a second on one core"), std::string::npos) << out.str();
    // A table per tier follows the levels', and two races are too few to judge the contract by.
    EXPECT_NE(out.str().find("casual      1     1-2      4"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("the contract: judged from 50 runs a style"), std::string::npos)
        << out.str();
    EXPECT_NE(err.str().find("4 of 4 races"), std::string::npos) << err.str();
    EXPECT_GT(std::filesystem::file_size(folder / "t.csv"), 100u);
    EXPECT_GT(std::filesystem::file_size(folder / "c.png"), 1000u);
    EXPECT_NE(out.str().find("chart written to " + (folder / "c.png").string()), std::string::npos);
}

// The table goes to stdout; a chart is drawn only when --chart asks for one.
TEST(SimCommandTest, WithoutChartNoPictureIsDrawn) {
    const testing_support::TempFolder folder{"sim-no-chart"};
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    std::ostringstream out, err;
    const int code = tools::RunSim({"--levels", "1", "--runs", "1", "--jobs", "1"}, out, err);
    std::filesystem::current_path(before);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_NE(out.str().find("casual       1     1"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("chart"), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
