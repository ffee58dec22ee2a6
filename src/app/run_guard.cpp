/*
 * Calls the run and turns a std::exception into exit code 1; other thrown types pass through.
 */
#include "app/run_guard.h"

#include <cstdio>
#include <exception>

namespace app {

int GuardRun(std::unique_ptr<engine::World>& world, const std::function<int()>& play) {
    try {
        return play();
    } catch (const std::exception& error) {
        // The pointer is the caller's own, so it is null there after a failure.
        world.reset();
        std::fprintf(stderr, "swivel: %s\n", error.what());
        return 1;
    }
}

}  // namespace app
