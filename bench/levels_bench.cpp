#include <benchmark/benchmark.h>

#include "content/formats/level_file.h"
#include "content/scenes/level_builder.h"
#include "platform/runtime/world.h"

namespace {

// What start-up pays for the levels: every file read and checked, and a template made for each
// (its objects are built only when the level is played). The target is for a hundred levels.
void BM_ReadAndCheckEveryLevel(benchmark::State& state) {
    size_t count = 0;
    for (auto _ : state) {
        std::vector<engine::ObjectTemplate> templates;
        int number = 1;
        for (const content::LevelLayout& layout :
             content::LoadLevels(content::DefaultLevelFolder()))
            templates.push_back(content::LevelTemplate(layout, number++));
        count = templates.size();
        benchmark::DoNotOptimize(templates);
    }
    state.counters["levels"] = static_cast<double>(count);
    state.SetLabel("target: under 5 ms for 100 levels");
}
BENCHMARK(BM_ReadAndCheckEveryLevel)->Unit(benchmark::kMillisecond);

// Building one level's objects, which happens when it is played.
void BM_BuildOneLevel(benchmark::State& state) {
    engine::World world;
    const std::vector<content::LevelLayout> levels =
        content::LoadLevels(content::DefaultLevelFolder());
    const engine::ObjectTemplate level =
        content::LevelTemplate(levels.back(), static_cast<int>(levels.size()));
    for (auto _ : state) {
        engine::GameObject& root = engine::Instantiate(level, nullptr);
        engine::Destroy(root);
        world.Frame(1.0 / 60.0);
    }
    state.SetLabel("no target: once a level, when it starts");
}
BENCHMARK(BM_BuildOneLevel)->Unit(benchmark::kMillisecond);

}  // namespace
