#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sdk/analytics_event.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file that keeps analytics events: one row per event, in the order they were
// logged. Not thread-safe: one thread owns an instance (the writer thread, or a reader).
class AnalyticsEventFile {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // ReadWrite opens or creates the file; one that is not a readable event store is moved aside
    // and a fresh one started in its place. ReadOnly never creates, changes or moves anything;
    // a database without an events table reads as holding no events.
    AnalyticsEventFile(std::filesystem::path path, Mode mode);
    ~AnalyticsEventFile();
    AnalyticsEventFile(const AnalyticsEventFile&) = delete;
    AnalyticsEventFile& operator=(const AnalyticsEventFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Empty while the file is usable; otherwise a sentence naming the file and what went wrong.
    const std::string& problem() const { return problem_; }
    bool ok() const { return problem_.empty(); }
    // Where an unreadable file found at open was moved to.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // All or nothing, in one transaction. False (with problem() set) when the write failed.
    bool Append(std::span<const AnalyticsEvent> events);
    // Every stored event, oldest first; nothing (with problem() set) when the file cannot be read.
    std::optional<std::vector<AnalyticsEvent>> ReadAll();

private:
    enum class Opened { Yes, Unreadable, Failed };

    Opened Open(Mode mode);
    Opened LookAt();
    void Close();
    bool Fail(const std::string& what);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    bool hasTable_ = false;
    std::string problem_;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
