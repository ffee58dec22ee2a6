#include <benchmark/benchmark.h>

#include <memory>

#include "content/art/catalogue_art.h"
#include "content/art/chair_models.h"
#include "content/art/character_models.h"
#include "platform/runtime/world.h"

namespace {

// What a run pays once at start-up, headless: every model and a painted picture per entry.
void BM_PaintedCatalogueArt(benchmark::State& state) {
    engine::World world;
    const content::CatalogueFile file = content::CatalogueFile::Load();
    for (auto _ : state) {
        content::CatalogueArt art(
            file, std::make_unique<content::TilePictures>(content::PictureMethod::Painted));
        benchmark::DoNotOptimize(art);
    }
    state.SetLabel("no target of its own: part of the start-up");
}
BENCHMARK(BM_PaintedCatalogueArt)->Unit(benchmark::kMillisecond);

// Dressing one racer: instantiating a skin's race model and a chair under it.
void BM_DressRacer(benchmark::State& state) {
    engine::World world;
    const content::CatalogueFile file = content::CatalogueFile::Load();
    const auto character = content::MakeRaceCharacter("Rookie", file.skins[0].look);
    const auto chair = content::MakeRaceChair("Office", file.chairs[0].look);
    for (auto _ : state) {
        engine::GameObject& racer = engine::CreateGameObject("Racer");
        engine::Instantiate(character, &racer.transform());
        engine::Instantiate(chair, &racer.transform());
        engine::Destroy(racer);
        world.Frame(1.0 / 60.0);
    }
    state.SetLabel("no target");
}
BENCHMARK(BM_DressRacer)->Unit(benchmark::kMicrosecond);

}  // namespace
