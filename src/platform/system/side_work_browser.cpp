/*
 * Chooses deferred launch: work whose result is never asked for never runs.
 */
#include "platform/system/side_work.h"

namespace engine {

std::launch SideWorkPolicy() {
    return std::launch::deferred;
}

}  // namespace engine
