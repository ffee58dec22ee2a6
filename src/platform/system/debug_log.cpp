#include "platform/system/debug_log.h"

#include <cstdio>

#include "platform/system/trace.h"

namespace engine {

void DebugLog::Log(const std::string& text) {
    // The event's fields are made only for a trace that keeps them.
    if (trace_.active())
        trace_.Emit("log", {{"text", text}, {"shown", enabled_}});
    if (!enabled_)
        return;
    if (output_) {
        output_(text);
    } else {
        std::fprintf(stderr, "[log] %s\n", text.c_str());
    }
}

}  // namespace engine
