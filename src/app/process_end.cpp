/*
 * Flushes all open output streams before _Exit, which runs no destructors or atexit handlers.
 */
#include "app/process_end.h"

#include <cstdio>
#include <cstdlib>

namespace app {

int EndProcess(int status) {
    if (!kQuickExit)
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace app
