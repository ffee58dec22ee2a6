// Text from font file to triangles: the first frame of a menu (fonts read, glyphs rasterised),
// the frames after it (the same labels: meshing, layouts kept) and frames whose labels all
// change (each shaped and laid out again), in Latin and in Arabic.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/font_library.h"
#include "platform/render/ui_mesher.h"

namespace {
using namespace engine;

UiDrawList Menu(const std::string& words) {
    UiCanvasDraw canvas;
    for (int i = 0; i < 12; ++i) {
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Text;
        item.rect = {40, 100.0f * static_cast<float>(i), 640, 90};
        item.text = words;
        item.fontSize = i % 2 ? 38.0f : 58.0f;
        item.bold = i % 3 == 0;
        item.shadowColor = i % 3 == 0 ? Color{0, 0, 0, 0.4f} : colors::clear;
        canvas.items.push_back(item);
    }
    return {{canvas}};
}

const std::string kLatin = "Level 12 - pull back. let go. slide to win!";
const std::string kArabic =
    "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84"
    "\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85 12";

// Reading both DejaVu files, which the first frame with text waits for.
void BM_OpenFonts(benchmark::State& state) {
    for (auto _ : state) {
        FontSet set{FontSet::SystemFiles()};
        benchmark::DoNotOptimize(set.Primary(false));
        benchmark::DoNotOptimize(set.Primary(true));
    }
}
BENCHMARK(BM_OpenFonts)->Unit(benchmark::kMillisecond);

void BM_FirstTextFrame(benchmark::State& state) {
    const UiDrawList list = Menu(kLatin);
    for (auto _ : state) {
        FontSet set{FontSet::SystemFiles()};
        FontLibrary fonts{set};
        UiGeometry screen, world;
        UiMesher(fonts).Build(list, screen, world);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_FirstTextFrame)->Unit(benchmark::kMillisecond);

void BM_TextFrame(benchmark::State& state, const std::string& words) {
    const UiDrawList list = Menu(words);
    FontSet set{FontSet::SystemFiles()};
    FontLibrary fonts{set};
    UiGeometry screen, world;
    UiMesher(fonts).Build(list, screen, world);
    for (auto _ : state) {
        UiMesher(fonts).Build(list, screen, world);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK_CAPTURE(BM_TextFrame, Latin, kLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TextFrame, Arabic, kArabic)->Unit(benchmark::kMicrosecond);

// Every label new each frame, as a counter would be: nothing laid out before can be kept.
void BM_ChangingTextFrame(benchmark::State& state, const std::string& words) {
    FontSet set{FontSet::SystemFiles()};
    FontLibrary fonts{set};
    UiGeometry screen, world;
    int frame = 0;
    for (auto _ : state) {
        const UiDrawList list = Menu(words + " " + std::to_string(++frame));
        UiMesher(fonts).Build(list, screen, world);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK_CAPTURE(BM_ChangingTextFrame, Latin, kLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChangingTextFrame, Arabic, kArabic)->Unit(benchmark::kMicrosecond);

}  // namespace
