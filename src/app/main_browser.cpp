// The game in a web page: the same World as the desktop's, driven by the browser's animation
// frames, drawn on the page's canvas and saving its progress to IndexedDB.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_scene.h"
#include "app/tools/suggested_pull.h"
#include "app/world_setup.h"
#include "content/scenes/ads_object.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "platform/render/font_face.h"
#include "platform/render/font_set.h"
#include "platform/render/gl_surface.h"
#include "platform/render/page_context.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "platform/store/page_storage.h"
#include "platform/ui/ui_system.h"
#include "platform/window/page_events.h"

namespace {
// With ?trace in the page's address the run keeps its trace here, for the page's test to read.
constexpr const char* kTraceFile = "/trace.jsonl";

// clang-format off
EM_JS(int, PageAsks, (const char* word), {
    return new URLSearchParams(window.location.search).has(UTF8ToString(word)) ? 1 : 0;
});

// What the page's test reads: frames drawn, the scene, and when each scene drew its first frame
// (milliseconds since navigation).
EM_JS(void, ReportFrame, (double frames, const char* scene), {
    var status = Module.swivelStatus || (Module.swivelStatus = {frames: 0, scene: "", firstFrame: {}});
    status.frames = frames;
    status.scene = UTF8ToString(scene);
    if (!(status.scene in status.firstFrame)) status.firstFrame[status.scene] = performance.now();
});

// How far the start has come, from 0 to 1, for the loading screen's bar.
EM_JS(void, ReportStart, (double share), {
    Module.swivelStarting = share;
    if (Module.swivelShowProgress) Module.swivelShowProgress();
});

EM_JS(void, ShowFailure, (const char* message), {
    var text = UTF8ToString(message);
    console.error("swivel: " + text);
    var box = document.getElementById("failure");
    if (box) {
        document.getElementById("failure-title").textContent = "Swivel stopped";
        document.getElementById("failure-text").textContent = text;
        document.getElementById("loading").hidden = true;
        box.hidden = false;
    }
    Module.swivelFailure = text;
});
// clang-format on

struct Page {
    app::Options options;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::PageEvents> events;
    std::unique_ptr<engine::GlSurface> surface;
    std::string scene;
    size_t startStep = 0;
    double lastMs = 0.0;
};
Page* page = nullptr;

void Fail(const std::string& what) {
    emscripten_cancel_main_loop();
    ShowFailure(what.c_str());
}

// While the browser holds the WebGL context back no frame runs, so the race waits where it was
// (the application is not paused: no background or foreground follows). The progress is saved
// at once, as the page may never get its picture back. Once restored, the renderer makes every
// GL object again from what the game keeps of it, and the race goes on from the next frame.
void ContextLost() {
    engine::PageStorage::SaveNow();
    page->world->GetSubsystem<engine::Renderer>().Detach();
}

void ContextRestored() {
    try {
        page->world->GetSubsystem<engine::Renderer>().Attach(engine::GlSurface::Open({}));
        page->lastMs = emscripten_get_now();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

// The start, a step an animation frame: each is a task of its own, so that none holds the page
// for long and the loading screen's bar moves on between them. A step says whether it is done;
// one that is not runs again on the next frame.
bool MakeTheWorld() {
    page->world = app::MakeWorld(page->options);
    if (!page->world)
        throw std::runtime_error("the game was stopped as it started");
    return true;
}

// The canvas is fitted first, so the renderer starts at the page's size.
bool FitTheCanvas() {
    page->events =
        std::make_unique<engine::PageEvents>(*page->world, [] { engine::PageStorage::SaveNow(); });
    return true;
}

// Watched from the moment there is a context: lost before the renderer has it, the start waits
// with the frames, and a context given back meanwhile is attached then.
bool OpenTheCanvas() {
    page->surface = engine::GlSurface::Open({});
    engine::PageContext::Watch(ContextLost, ContextRestored);
    return true;
}

bool AttachTheRenderer() {
    auto& renderer = page->world->GetSubsystem<engine::Renderer>();
    if (!renderer.attached())
        renderer.Attach(std::move(page->surface));
    page->surface.reset();
    return true;
}

// Each DejaVu file read, and a word shaped with it, so that the shaper's tables are ready before
// the first frame lays out its text.
void ReadAFont(bool bold) {
    engine::FontFace face(page->world->GetSubsystem<engine::FontSet>(), bold, 32);
    constexpr std::u32string_view kWord = U"Swivel";
    constexpr std::size_t kClusters[] = {0, 1, 2, 3, 4, 5, 6};
    std::vector<engine::ShapedGlyph> glyphs;
    face.Shape(kWord, kClusters, false, glyphs);
}

bool ReadTheRegularFont() {
    ReadAFont(false);
    return true;
}

bool ReadTheBoldFont() {
    ReadAFont(true);
    return true;
}

bool LoadContentPiece() {
    return content::LoadRunContentPiece();
}

bool FinishTheWorld() {
    if (!app::FinishWorld(*page->world, page->options))
        throw std::runtime_error("the game was stopped as it started");
    return true;
}

// The ads and the analytics outlive every scene, so they come a step before the first one: set
// going at once where the start skips the terms, otherwise made as the consent scene would.
bool BuildTheRunServices() {
    page->scene = app::StartScene(*page->world, page->options);
    if (page->scene.empty())
        throw std::runtime_error("the game has no scene to start in");
    content::PrepareStartAt(page->scene);
    engine::World::BuildScope scope(*page->world);
    content::BuildRunServices();
    return true;
}

bool BuildTheFirstScene() {
    page->world->LoadSceneNow(page->scene);
    return true;
}

constexpr bool (*kStartSteps[])() = {
    MakeTheWorld,    FitTheCanvas,     OpenTheCanvas,  AttachTheRenderer,   ReadTheRegularFont,
    ReadTheBoldFont, LoadContentPiece, FinishTheWorld, BuildTheRunServices, BuildTheFirstScene};
constexpr size_t kStartStepCount = std::size(kStartSteps);

bool Started() {
    return page && page->startStep == kStartStepCount;
}

void StartStep() {
    if (kStartSteps[page->startStep]())
        ++page->startStep;
    ReportStart(static_cast<double>(page->startStep) / kStartStepCount);
    page->lastMs = emscripten_get_now();
}

void Frame() {
    if (engine::PageContext::Lost())
        return;
    try {
        if (!Started()) {
            StartStep();
            return;
        }
        const double now = emscripten_get_now();
        page->events->BeforeFrame();
        page->world->Frame((now - page->lastMs) / 1000.0);
        page->lastMs = now;
        engine::PageStorage::SaveIfChanged();
        const auto& stats = page->world->GetSubsystem<engine::Renderer>().stats();
        ReportFrame(static_cast<double>(stats.framesDrawn), page->world->activeSceneName().c_str());
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void Start() {
    page = new Page();
    page->options.dataDir = engine::PageStorage::kFolder;
    page->options.developmentRun = PageAsks("dev");
    if (PageAsks("trace"))
        page->options.traceFile = kTraceFile;
    emscripten_set_main_loop(Frame, 0, false);
}
}  // namespace

// Where the named UI element is on the page, as "x y width height" in CSS pixels from the top
// left; empty when no active element has the name. The page's test taps what it finds here.
extern "C" EMSCRIPTEN_KEEPALIVE const char* swivel_find(const char* name) {
    static std::string answer;
    answer.clear();
    if (!Started())
        return answer.c_str();
    if (auto rect = engine::UI::ScreenRectOf(name)) {
        const glm::vec2 topLeft = page->events->ToPage({rect->x, rect->y + rect->height});
        const glm::vec2 bottomRight = page->events->ToPage({rect->x + rect->width, rect->y});
        answer = std::to_string(topLeft.x) + " " + std::to_string(topLeft.y) + " " +
                 std::to_string(bottomRight.x - topLeft.x) + " " +
                 std::to_string(bottomRight.y - topLeft.y);
    }
    return answer.c_str();
}

// The pull a careful player would make now, as "x1 y1 x2 y2" in CSS pixels (press at the first
// point, let go at the second); empty unless the race is on and the chair is at rest. The page's
// test makes it by touch to win a level whatever its layout.
extern "C" EMSCRIPTEN_KEEPALIVE const char* swivel_suggest_pull() {
    static std::string answer;
    answer.clear();
    if (!Started())
        return answer.c_str();
    if (auto pull = tools::SuggestedPull()) {
        const glm::vec2 press = page->events->ToPage(pull->press());
        const glm::vec2 release = page->events->ToPage(pull->Release());
        answer = std::to_string(press.x) + " " + std::to_string(press.y) + " " +
                 std::to_string(release.x) + " " + std::to_string(release.y);
    }
    return answer.c_str();
}

int main() {
    engine::PageStorage::Load(Start);
    return 0;
}
