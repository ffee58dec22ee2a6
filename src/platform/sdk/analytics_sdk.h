#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/subsystem.h"
#include "platform/sdk/analytics_dependency_status.h"
#include "platform/sdk/analytics_event.h"
#include "platform/sdk/delayed_task.h"
#include "platform/system/recent_list.h"

namespace engine {

class AnalyticsWriter;
class MainThreadQueue;
class World;

// The analytics SDK: a dependency check that answers asynchronously, user properties, the
// collection switch and named events with at most one integer parameter.
//
// Every call belongs to the game thread. The dependency check completes off the frame and its
// answer comes back through the MainThreadQueue, so the callback runs on the game thread at the
// start of a frame.
//
// Collection starts switched off, and while it is off the SDK drops events: an event that
// reaches the SDK is always traced (`analytics`, with "collected" saying whether it was kept),
// but only kept while collection is on. The check's answer does not switch collection by itself;
// the game decides.
//
// Kept events carry the wall-clock time and this run's session GUID. With a data folder they go
// to `analytics.sqlite` there, written in batches by a writer thread and flushed when the SDK is
// destroyed; without one they live in memory for the run. Either way the SDK remembers only the
// latest kRecentEvents of the run (sessionEvents), so a long run does not grow with each event.
class AnalyticsSdk : public Subsystem {
public:
    using CheckCallback = std::function<void(DependencyStatus)>;

    static constexpr const char* kFileName = "analytics.sqlite";
    // The user property that lets analytics pass signals on for ad personalisation.
    static constexpr const char* kAllowAdPersonalizationSignals =
        "allow_ad_personalization_signals";
    static constexpr double kDefaultCheckSeconds = 0.25;
    static constexpr double kMaxCheckSeconds = 3600.0;
    static constexpr std::size_t kRecentEvents = 1024;

    explicit AnalyticsSdk(World& world);
    ~AnalyticsSdk() override;
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    // The SDK of the running World.
    static AnalyticsSdk& Current();

    // Checks (and would fix) what analytics depends on. Completes on a worker thread after the
    // check delay; the callback then runs on the game thread at the start of a later frame.
    void CheckAndFixDependenciesAsync(CheckCallback callback);
    // What later checks answer (Available unless told otherwise) and how long they take in real
    // seconds (0 up to kMaxCheckSeconds). A check already running keeps what it started with.
    void SetDependencyOutcome(DependencyStatus outcome) { outcome_ = outcome; }
    void SetCheckDelay(double seconds);
    // Checks whose callback has not run yet.
    int pendingChecks() const { return static_cast<int>(checks_.size()); }
    // Waits until every check whose delay has run out has handed its answer to the queue, so a
    // run that steps frames faster than real time sees the answer on a repeatable frame.
    void Settle();
    // Settles before every frame, so each frame sees the answers whose time has come.
    void BeforeFrame(double dt) override;

    void SetUserProperty(const std::string& name, const std::string& value);
    std::optional<std::string> UserProperty(const std::string& name) const;

    void SetAnalyticsCollectionEnabled(bool enabled);
    bool analyticsCollectionEnabled() const { return collectionEnabled_; }

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);

    const std::string& sessionId() const { return session_; }
    // The latest events kept this run (at least kRecentEvents of them, when there were that
    // many), oldest first.
    const std::vector<AnalyticsEvent>& sessionEvents() const { return sessionEvents_.items(); }
    // Where kept events are saved; nothing when they live in memory only.
    const std::optional<std::filesystem::path>& storeFile() const { return storeFile_; }
    // False once saving failed (reported once on stderr); the game goes on regardless.
    bool persisting() const;
    // Everything in the store, oldest first, earlier runs included; the latest events of this run
    // may still be on their way to the file. Reads the disk: for tools and tests, not frames.
    // Without a data folder: the session's recent events.
    std::vector<AnalyticsEvent> ReadStoredEvents() const;

private:
    struct PendingCheck {
        CheckCallback callback;
        DelayedTask worker;
    };

    void Keep(std::string name, std::optional<AnalyticsParameter> parameter);
    void CompleteCheck(std::uint64_t id, DependencyStatus status);
    void RequireGameThread(const char* call) const;

    World& world_;
    MainThreadQueue& queue_;
    const std::thread::id gameThread_;
    const std::string session_;
    DependencyStatus outcome_ = DependencyStatus::Available;
    std::chrono::duration<double> checkDelay_{kDefaultCheckSeconds};
    std::map<std::uint64_t, PendingCheck> checks_;
    std::uint64_t nextCheck_ = 1;
    std::map<std::string, std::string> userProperties_;
    bool collectionEnabled_ = false;
    RecentList<AnalyticsEvent> sessionEvents_{kRecentEvents};
    std::optional<std::filesystem::path> storeFile_;
    std::unique_ptr<AnalyticsWriter> writer_;
};

}  // namespace engine
