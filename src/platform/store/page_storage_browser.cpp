/*
 * Keeps the page's files in IndexedDB through Emscripten's IDBFS. Load mounts the folder and
 * starts an asynchronous read; when that ends, or the mount fails, the script calls
 * swivel_storage_loaded, which installs the write watch and runs the waiting callback. Later saves
 * record the WriteWatch count in savedChanges and call the script's swivelSave.
 */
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

// Module.swivelStorage counts the copies that finished, for the page's own test to wait on.
// clang-format off
EM_JS(void, MountAndLoad, (const char* folder), {
    var path = UTF8ToString(folder);
    Module.swivelStorage = {saving: false, again: false, saved: 0, failed: 0};
    Module.swivelSave = function() {
        var state = Module.swivelStorage;
        // Requests during a copy just set a flag, so three of them lead to one further copy.
        if (state.saving) {
            state.again = true;
            return;
        }
        state.saving = true;
        FS.syncfs(false, function(error) {
            state.saving = false;
            if (error) {
                state.failed++;
                console.error("swivel: cannot save progress to IndexedDB: " + error);
            } else {
                state.saved++;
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
        // A failed read is logged and the callback still runs, or the caller of Load would wait
        // forever.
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
