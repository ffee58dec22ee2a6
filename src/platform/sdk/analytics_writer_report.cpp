/*
 * Write passes the waiting events to the file and leads to either Recovered or Fail, which keep
 * persisting_ and failing_ in step with the outcome. Only a successful write clears the list;
 * after a failure Bound trims it and the caller keeps the rest for its next try.
 */
#include <cstdio>

#include "platform/sdk/analytics_event_file.h"
#include "platform/sdk/analytics_writer.h"

// What the writer of the desktop and the page's share: writing what waits, and saying how it
// went.

namespace engine {

bool AnalyticsWriter::Write(std::unique_ptr<AnalyticsEventFile>& file,
                            std::vector<AnalyticsEvent>& waiting) {
    // A file that failed once is opened afresh: what went wrong may have passed.
    if (!file || !file->ok()) {
        file = std::make_unique<AnalyticsEventFile>(path_, AnalyticsEventFile::Mode::ReadWrite);
        Opened(*file);
    }
    if (file->ok() && file->Append(waiting)) {
        Recovered(waiting.size());
        waiting.clear();
        return true;
    }
    // Opened may have reported this same problem a moment ago; failing_ is then already set, so
    // this call prints nothing.
    if (!file->ok())
        Fail(file->problem());
    Bound(waiting);
    return false;
}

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
    persisting_ = false;
    // The flag lets one message stand for a whole run of failed tries, until Recovered clears it.
    if (failing_)
        return;
    failing_ = true;
    std::fprintf(stderr,
                 "swivel: %s; analytics events wait, and are tried again about once a second\n",
                 problem.c_str());
}

void AnalyticsWriter::Recovered(std::size_t saved) {
    persisting_ = true;
    if (!failing_)
        return;
    failing_ = false;
    std::string dropped;
    if (dropped_ > 0)
        dropped = " (" + std::to_string(dropped_) + " older ones did not fit and were dropped)";
    dropped_ = 0;
    std::fprintf(stderr,
                 "swivel: analytics store %s takes events again; %zu waiting were saved%s\n",
                 path_.c_str(), saved, dropped.c_str());
}

void AnalyticsWriter::Bound(std::vector<AnalyticsEvent>& waiting) {
    if (waiting.size() <= kMostWaiting)
        return;
    // New events join at the back, so the oldest are at the front: with 10250 waiting, over is
    // 250, the first 250 are erased and dropped_ grows by 250 for the recovery message.
    const std::size_t over = waiting.size() - kMostWaiting;
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(over));
    dropped_ += over;
}

}  // namespace engine
