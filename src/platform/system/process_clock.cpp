/*
 * Measures elapsed seconds against a steady-clock instant captured during static initialisation,
 * unaffected by changes to the system time.
 */
#include "platform/system/process_clock.h"

#include <chrono>

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point processStart = Clock::now();
}  // namespace

double SecondsSinceProcessStart() {
    return std::chrono::duration<double>(Clock::now() - processStart).count();
}

}  // namespace engine
