/*
 * Flattens every layout, style and run into one list of jobs, has the workers play them in a
 * single call, then sorts the records back by layout and summarises each pile. The index a job
 * carries ties its record to a layout, so the grouping does not lean on the order of the records.
 */
#include "app/levels/layout_races.h"

#include <algorithm>

#include "app/tools/race_workers.h"
#include "app/tools/shared_content.h"

namespace levels {

std::vector<std::vector<tools::LevelSummary>> RaceLayouts(
    const std::vector<PlacedLayout>& layouts, int runs, std::uint64_t seed, int jobs,
    const std::function<void(size_t done, size_t total)>& progress) {
    const std::vector<tools::PlayStyle> styles = {
        *tools::StyleNamed("careful"), *tools::StyleNamed("casual"), *tools::StyleNamed("slow")};
    std::vector<content::LevelLayout> played;
    std::vector<tools::RaceJob> jobList;
    for (size_t l = 0; l < layouts.size(); ++l) {
        played.push_back(layouts[l].layout);
        const int place = layouts[l].place;
        for (int style = 0; style < static_cast<int>(styles.size()); ++style) {
            // The seed takes no account of the style or the layout: run 3 in place 7 has the same
            // seed in every style, and for two layouts sharing that place.
            for (int run = 0; run < runs; ++run)
                jobList.push_back(
                    {style, place, run, tools::RaceSeed(seed, place, run), static_cast<int>(l)});
        }
    }
    std::vector<std::vector<tools::LevelSummary>> summaries(layouts.size());
    // With no jobs the clamp below would get an upper bound of 0 under its lower bound of 1, which
    // std::clamp does not allow. Each layout still gets its (empty) list.
    if (jobList.empty())
        return summaries;
    const tools::SharedContent shared;
    const size_t total = jobList.size();
    const std::vector<tools::RaceRecord> records = tools::PlayRaces(
        jobList, styles, std::clamp(jobs, 1, static_cast<int>(total)),
        [&](size_t done) {
            if (progress)
                progress(done, total);
        },
        played);
    std::vector<std::vector<tools::RaceRecord>> byLayout(layouts.size());
    for (const tools::RaceRecord& r : records)
        byLayout[static_cast<size_t>(r.job.layout)].push_back(r);
    for (size_t l = 0; l < layouts.size(); ++l)
        summaries[l] = tools::Summarise(byLayout[l], styles);
    return summaries;
}

}  // namespace levels
