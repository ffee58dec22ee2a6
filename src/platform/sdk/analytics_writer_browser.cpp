#include <map>
#include <memory>

#include "platform/sdk/analytics_event_file.h"
#include "platform/sdk/analytics_writer.h"

namespace engine {

// The page has one thread and its files live in memory until the store is saved to IndexedDB,
// so events are written as they come, on the game thread, without waiting on any disk; refused
// ones wait for the next event.
namespace {
std::map<const AnalyticsWriter*, std::unique_ptr<AnalyticsEventFile>>& Files() {
    static std::map<const AnalyticsWriter*, std::unique_ptr<AnalyticsEventFile>> files;
    return files;
}
}  // namespace

AnalyticsWriter::AnalyticsWriter(std::filesystem::path file) : path_(std::move(file)) {
    auto& opened = Files()[this];
    opened = std::make_unique<AnalyticsEventFile>(path_, AnalyticsEventFile::Mode::ReadWrite);
    Opened(*opened);
}

AnalyticsWriter::~AnalyticsWriter() {
    Files().erase(this);
}

void AnalyticsWriter::Append(AnalyticsEvent event) {
    queued_.push_back(std::move(event));
    Write(Files().at(this), queued_);
}

}  // namespace engine
