// The game in a web page: the same World as the desktop's, driven by the browser's animation
// frames, drawn on the page's canvas and saving its progress to IndexedDB.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/start_scene.h"
#include "app/tools/suggested_pull.h"
#include "app/world_setup.h"
#include "content/scenes/scenes.h"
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
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::PageEvents> events;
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

void Frame() {
    if (engine::PageContext::Lost())
        return;
    try {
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
    app::Options options;
    options.dataDir = engine::PageStorage::kFolder;
    options.developmentRun = PageAsks("dev");
    if (PageAsks("trace"))
        options.traceFile = kTraceFile;
    try {
        page = new Page();
        page->world = app::CreateWorld(options);
        // The canvas is fitted first, so the renderer starts at the page's size.
        page->events = std::make_unique<engine::PageEvents>(*page->world,
                                                            [] { engine::PageStorage::SaveNow(); });
        page->world->GetSubsystem<engine::Renderer>().Attach(engine::GlSurface::Open({}));
        engine::PageContext::Watch(ContextLost, ContextRestored);
        const std::string scene = app::StartScene(*page->world, options);
        if (scene.empty())
            throw std::runtime_error("the game has no scene to start in");
        content::LoadStartScene(*page->world, scene);
    } catch (const std::exception& error) {
        Fail(error.what());
        return;
    }
    page->lastMs = emscripten_get_now();
    emscripten_set_main_loop(Frame, 0, false);
}
}  // namespace

// Where the named UI element is on the page, as "x y width height" in CSS pixels from the top
// left; empty when no active element has the name. The page's test taps what it finds here.
extern "C" EMSCRIPTEN_KEEPALIVE const char* swivel_find(const char* name) {
    static std::string answer;
    answer.clear();
    if (!page || !page->world)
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
    if (!page || !page->world)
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
