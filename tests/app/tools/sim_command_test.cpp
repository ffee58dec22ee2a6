#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/tools/sim_command.h"

namespace {

struct BadCase {
    std::vector<std::string> args;
    const char* says;
};

class BadSimOptions : public testing::TestWithParam<BadCase> {};

// Mistakes get the usage and exit code 2, like the rest of the command line.
TEST_P(BadSimOptions, PrintTheUsageAndExitWithTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(tools::RunSim(GetParam().args, out, err), 2);
    EXPECT_NE(err.str().find(GetParam().says), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("usage: swivel sim"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Mistakes, BadSimOptions,
                         testing::Values(BadCase{{"--runs", "x"}, "--runs needs a whole number"},
                                         BadCase{{"--levels", "1..1000"}, "--levels goes up to "},
                                         BadCase{{"--style", "sloppy"},
                                                 "--style needs careful, casual, slow"}));

// A short simulation prints its table and the speed figure, writes the CSV and the chart.
TEST(SimCommandTest, PlaysTheLevelsAndWritesTheTableAndTheChart) {
    const auto folder = std::filesystem::temp_directory_path() / "swivel-sim-command";
    std::filesystem::create_directories(folder);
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
    std::filesystem::remove_all(folder);
}

}  // namespace
