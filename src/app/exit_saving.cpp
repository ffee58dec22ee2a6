/*
 * Gives the store a last, timed chance to save; a failure is reported but replaces only a code of
 * 0, so 1 stays 1.
 */
#include "app/exit_saving.h"

#include <cstdio>

#include "platform/runtime/world.h"

namespace app {

int SaveBeforeExit(engine::World& world, int code) {
    engine::SettingsStore& store = world.store();
    if (store.SaveWithin(kExitSaveTime))
        return code;
    std::fprintf(stderr, "swivel: %s\n", store.UnsavedReport().c_str());
    return code == 0 ? kUnsavedExitCode : code;
}

}  // namespace app
