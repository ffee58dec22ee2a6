/*
 * Collects reset callbacks as values are constructed and runs them in registration order on
 * request.
 */
#include "platform/system/process_static.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so statics in other files can register during their own initialisation,
    // whatever the order.
    static std::vector<std::function<void()>> resets;
    return resets;
}

bool keepContent = false;
}  // namespace

void KeepContentAcrossWorlds(bool keep) {
    keepContent = keep;
}

bool ContentKeptAcrossWorlds() {
    return keepContent;
}

void detail::RegisterStaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetProcessStatics() {
    for (auto& reset : Resets())
        reset();
}

}  // namespace engine
