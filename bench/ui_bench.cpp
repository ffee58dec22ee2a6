#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/runtime/world.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace {
using namespace engine;

// A shop-sized screen: a scroll list of `rows` buttons (each an image and a label) on a canvas.
std::unique_ptr<World> ShopScreen(int rows) {
    auto world = std::make_unique<World>();
    Canvas& canvas = CreateCanvas("Canvas");
    ScrollRect& list = CreateScrollView("List", RequireRect(canvas));
    RequireRect(list).StretchToParent(20);
    for (int i = 0; i < rows; ++i) {
        RequireRect(CreateButton("Row" + std::to_string(i), *list.content, "Row")).sizeDelta = {0,
                                                                                                80};
    }
    world->Frame(1.0 / 60.0);
    return world;
}

// Layout and draw-list collection, as the renderer calls it once a frame: the frame's one walk
// when a renderer draws.
void BM_CollectDrawList(benchmark::State& state) {
    auto world = ShopScreen(static_cast<int>(state.range(0)));
    UiFrame& frame = world->GetSubsystem<UiFrame>();
    for (auto _ : state) {
        UiDrawList list;
        frame.collect(list);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("no target");
}
BENCHMARK(BM_CollectDrawList)->Arg(12)->Arg(100)->Arg(400);

// A whole idle frame of a screen with the UI on it, headless: the layout groups before Update and
// the one walk after LateUpdate. It should grow in step with the rows.
void BM_FrameWithUi(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto world = ShopScreen(rows);
    for (auto _ : state)
        world->Frame(1.0 / 60.0);
    if (rows == 400)
        state.counters["target_us"] = 100;
    else
        state.SetLabel("the 400-row frame's target: <= 100 us");
}
BENCHMARK(BM_FrameWithUi)->Arg(12)->Arg(100)->Arg(400);

// The tween phase with many endless tweens running.
void BM_TweenPhase(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& object = CreateGameObject("Box");
        Tweens::Scale(object.transform(), 2.0f, 0.5f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    TweenSystem& tweens = TweenSystem::Current();
    world.Frame(1.0 / 60.0);
    for (auto _ : state)
        tweens.OnTweenPhase();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("no target");
}
BENCHMARK(BM_TweenPhase)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
