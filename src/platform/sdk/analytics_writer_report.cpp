/*
 * Prints the writer's problems to stderr and turns persisting_ off, which stops further writes.
 */
#include <cstdio>

#include "platform/sdk/analytics_event_file.h"
#include "platform/sdk/analytics_writer.h"

namespace engine {

void AnalyticsWriter::Opened(const AnalyticsEventFile& file) {
    if (file.movedAside()) {
        std::fprintf(stderr,
                     "swivel: analytics store %s was unreadable; kept it as %s and started a "
                     "fresh one\n",
                     path_.c_str(), file.movedAside()->c_str());
    }
    if (!file.ok())
        Fail(file.problem());
}

void AnalyticsWriter::Fail(const std::string& problem) {
    // The exchange returns the old value, so just the first failure gets past this line and
    // prints, even if several are reported.
    if (!persisting_.exchange(false))
        return;
    std::fprintf(stderr, "swivel: %s; analytics events of this run will not be saved\n",
                 problem.c_str());
}

}  // namespace engine
