/*
 * Prints the message to stderr in every case, and hands it to the debug log when one is given.
 */
#include "platform/store/store_report.h"

#include <cstdio>

#include "platform/system/debug_log.h"

namespace engine {

void ReportStoreProblem(DebugLog* log, const std::string& message) {
    std::fprintf(stderr, "swivel: %s\n", message.c_str());
    if (log)
        log->Log(message);
}

}  // namespace engine
