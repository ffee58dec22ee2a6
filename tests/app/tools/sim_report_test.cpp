/*
 * Checks how single race records are summed up and written out. Hand-made records go through
 * Summarise, which groups them by style and level, and the summaries then go to PrintTable and
 * WriteCsv, whose text is compared with the same figures. A second test follows a level that has
 * no median time through to the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/tools/sim_report.h"
#include "support/temp_folder.h"

namespace {
using Outcome = tools::RaceResult::Outcome;

// Builds a record with only the figures the sums depend on. The style is an index into kStyles,
// and each race has two bots, so five races make ten.
tools::RaceRecord Race(int style, int level, Outcome outcome, double seconds, int launches,
                       int overWall = 0, int botFalls = 0, int stillBots = 0) {
    tools::RaceRecord record;
    record.job = {style, level, 0, 1};
    record.result = {outcome, seconds, launches, overWall, 2, botFalls, stillBots};
    record.cpuSeconds = 0.01;
    return record;
}

const std::vector<tools::PlayStyle> kStyles = {*tools::StyleNamed("careful"),
                                               *tools::StyleNamed("casual")};

// One row per style and level: the outcomes counted, the falls into a pit apart from the racers
// that went over a wall (the player's, which lost the race, and bots'), the median over the races
// that ended (a race that never ended has no time), the median launches over all of them, and the
// bots: how many raced, fell into a pit and stood still.
TEST(SimReportTest, SumsUpEachStyleAndLevel) {
    // The races are out of order on purpose: the summaries must come out by style in the order of
    // kStyles, then by level, giving careful 2, careful 3 and casual 2.
    std::vector<tools::RaceRecord> races = {Race(1, 2, Outcome::PlayerWon, 9, 5, 1),
                                            Race(0, 3, Outcome::BotWon, 14, 7),
                                            Race(0, 3, Outcome::PlayerWon, 10, 6, 0, 1),
                                            Race(0, 3, Outcome::FellIntoPit, 5, 2, 0, 1, 2),
                                            Race(0, 3, Outcome::NoEnd, 60, 9),
                                            Race(0, 2, Outcome::PlayerWon, 8, 4),
                                            Race(0, 3, Outcome::FellOverWall, 12, 3, 1)};
    auto summaries = tools::Summarise(races, kStyles);
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_EQ(summaries[0].style, "careful");
    EXPECT_EQ(summaries[0].level, 2);
    EXPECT_EQ(summaries[2].style, "casual");
    const tools::LevelSummary& three = summaries[1];
    EXPECT_EQ(three.level, 3);
    EXPECT_EQ(three.runs, 5);
    EXPECT_EQ(three.playerWins, 1);
    EXPECT_EQ(three.botWins, 1);
    EXPECT_EQ(three.falls, 1);
    EXPECT_EQ(three.overWall, 1);
    EXPECT_EQ(three.noEnd, 1);
    // One win in five races; the race that never ended still counts as a run.
    EXPECT_DOUBLE_EQ(three.winRate(), 0.2);
    // The races that ended took 5, 10, 12 and 14 seconds, and with an even count the median is
    // halfway between the middle two. The launches 2, 3, 6, 7 and 9 include the endless race.
    EXPECT_DOUBLE_EQ(*three.medianSeconds, 11);
    EXPECT_DOUBLE_EQ(three.medianLaunches, 6);
    EXPECT_EQ(three.bots, 10);
    EXPECT_EQ(three.botFalls, 2);
    EXPECT_EQ(three.stillBots, 2);
    EXPECT_DOUBLE_EQ(three.botFallRate(), 0.2);
    EXPECT_DOUBLE_EQ(three.fallRate(), 0.2);
    EXPECT_EQ(summaries[0].overWall, 0);
    // The player won this race, so the racer over the wall was a bot; it is counted all the same.
    EXPECT_EQ(summaries[2].overWall, 1);

    std::ostringstream table;
    tools::PrintTable(summaries, table);
    EXPECT_NE(table.str().find("falls over wall  no end  median s  launches bot falls bots still"),
              std::string::npos)
        << table.str();
    // The spaces are part of the check: they hold the columns in line with the header.
    EXPECT_NE(
        table.str().find("careful      3     5       1 (20%)        1      1         1       1 "
                         "     11.0       6.0         2          2"),
        std::string::npos)
        << table.str();

    const testing_support::TempFolder folder{"sim-report"};
    const auto file = folder / "report.csv";
    tools::WriteCsv(summaries, file);
    std::ifstream in(file);
    std::string header, first, second;
    std::getline(in, header);
    std::getline(in, first);
    // The second row is careful on level 3, the summary checked above.
    std::getline(in, second);
    EXPECT_EQ(header,
              "style,level,runs,player_wins,bot_wins,falls,over_wall,no_end,win_rate,median_"
              "seconds,median_launches,bots,bot_falls,bots_still");
    EXPECT_EQ(second, "careful,3,5,1,1,1,1,1,0.2,11.0,6,10,2,2");
}

// The 60 seconds of an unfinished race must not pass for a time, so the median stays empty and the
// table shows a dash.
TEST(SimReportTest, ALevelWhereNoRaceEndedHasNoMedianTime) {
    auto summaries = tools::Summarise({Race(0, 4, Outcome::NoEnd, 60, 3)}, kStyles);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_FALSE(summaries[0].medianSeconds);
    std::ostringstream table;
    tools::PrintTable(summaries, table);
    EXPECT_NE(table.str().find(" - "), std::string::npos) << table.str();
}

}  // namespace
