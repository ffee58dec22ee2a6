#include <gtest/gtest.h>

#include "app/tools/race_workers.h"
#include "platform/system/process_static.h"

namespace {

// Forked workers share the races out and send back what each would have given here, in the
// order the races were asked for.
TEST(RaceWorkersTest, WorkersPlayTheSameRacesAsOneProcessWould) {
    const std::vector<tools::PlayStyle> styles = {*tools::StyleNamed("casual")};
    std::vector<tools::RaceJob> jobs;
    for (int level : {1, 2})
        for (int run = 0; run < 2; ++run)
            jobs.push_back({0, level, run, tools::RaceSeed(4, level, run)});
    size_t heard = 0;
    // As the simulator does: the races share the content the first one loads.
    engine::KeepContentAcrossWorlds(true);
    auto here = tools::PlayRaces(jobs, styles, 1, [](size_t) {});
    auto forked = tools::PlayRaces(jobs, styles, 3, [&](size_t done) { heard = done; });
    engine::KeepContentAcrossWorlds(false);
    EXPECT_EQ(heard, jobs.size());
    ASSERT_EQ(forked.size(), here.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(forked[i].job.level, jobs[i].level);
        EXPECT_EQ(forked[i].job.run, jobs[i].run);
        EXPECT_EQ(forked[i].result.outcome, here[i].result.outcome) << "race " << i;
        EXPECT_EQ(forked[i].result.seconds, here[i].result.seconds) << "race " << i;
        EXPECT_EQ(forked[i].result.launches, here[i].result.launches) << "race " << i;
        EXPECT_GT(forked[i].cpuSeconds, 0);
    }
}

TEST(RaceWorkersTest, NeighbouringRunsGetUnrelatedSeeds) {
    EXPECT_NE(tools::RaceSeed(1, 3, 0), tools::RaceSeed(1, 3, 1));
    EXPECT_NE(tools::RaceSeed(1, 3, 0), tools::RaceSeed(1, 4, 0));
    EXPECT_NE(tools::RaceSeed(1, 3, 0), tools::RaceSeed(2, 3, 0));
    EXPECT_EQ(tools::RaceSeed(1, 3, 0), tools::RaceSeed(1, 3, 0));
}

}  // namespace
