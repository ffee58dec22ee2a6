#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/store/page_storage.h"
#include "platform/store/write_watch_vfs.h"

namespace engine {

namespace {
std::function<void()> onReady;
std::uint64_t savedChanges = 0;

// Module.swivelStorage counts the copies that finished and failed, for the page's own test to
// wait on. A copy that fails (the browser's storage full or refused) is tried again every second
// until one lands, as the desktop retries a refused write; the page says so once when saving
// starts failing and once when it works again (Module.swivelSaveNote).
// clang-format off
EM_JS(void, MountAndLoad, (const char* folder), {
    var path = UTF8ToString(folder);
    Module.swivelStorage = {saving: false, again: false, failing: false, saved: 0, failed: 0, retry: 0};
    var note = function(text) {
        if (Module.swivelSaveNote) Module.swivelSaveNote(text);
    };
    Module.swivelSave = function() {
        var state = Module.swivelStorage;
        if (state.saving) {
            state.again = true;
            return;
        }
        clearTimeout(state.retry);
        state.retry = 0;
        state.saving = true;
        FS.syncfs(false, function(error) {
            state.saving = false;
            if (error) {
                state.failed++;
                if (!state.failing) {
                    state.failing = true;
                    var why = error && error.name === "QuotaExceededError" ? "this browser's storage is full" : String(error);
                    console.warn("swivel: cannot save progress to IndexedDB (" + why + "); trying again every second");
                    note("Not saved yet: " + why + ". Trying again...");
                }
                // The next copy takes every change, this one's and any asked for meanwhile.
                state.again = false;
                state.retry = setTimeout(Module.swivelSave, 1000);
                return;
            }
            state.saved++;
            if (state.failing) {
                state.failing = false;
                console.warn("swivel: progress saved to IndexedDB again");
                note("Saved.");
                setTimeout(function() { if (!state.failing) note(""); }, 4000);
            }
            if (state.again) {
                state.again = false;
                Module.swivelSave();
            }
        });
    };
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        console.error("swivel: no IndexedDB folder at " + path + ": " + error);
        _swivel_storage_loaded();
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) console.error("swivel: cannot load saved progress from IndexedDB: " + error);
        _swivel_storage_loaded();
    });
});
// clang-format on

// clang-format off
EM_JS(void, SaveToIndexedDb, (), {
    if (Module.swivelSave)
        Module.swivelSave();
});
// clang-format on
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void swivel_storage_loaded() {
    if (!WriteWatch::Install(true))
        std::fprintf(stderr,
                     "swivel: cannot watch SQLite's writes; progress is saved on hiding only\n");
    // The count now is the baseline: SaveIfChanged copies once it has moved on from here.
    savedChanges = WriteWatch::changes();
    // onReady is emptied before the call, so one Load runs it once.
    if (auto ready = std::exchange(onReady, nullptr))
        ready();
}

void PageStorage::Load(std::function<void()> ready) {
    onReady = std::move(ready);
    MountAndLoad(kFolder);
}

void PageStorage::SaveIfChanged() {
    const std::uint64_t now = WriteWatch::changes();
    if (now == savedChanges)
        return;
    savedChanges = now;
    SaveToIndexedDb();
}

void PageStorage::SaveNow() {
    // Taking the count here spares the next SaveIfChanged a second copy of the same changes.
    savedChanges = WriteWatch::changes();
    SaveToIndexedDb();
}

}  // namespace engine
