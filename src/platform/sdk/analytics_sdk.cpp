/*
 * Turns calls on the game thread into trace entries, kept events and check answers that arrive
 * later. A check sits in checks_ under its own id until its delayed task posts that id through the
 * queue; CompleteCheck then removes the entry and runs the callback. Both LogEvent forms meet in
 * Keep, which traces first, stops if collection is off, and otherwise feeds the writer and the
 * session list. The constructor settles whether there is a store file and a writer, and later
 * calls test for them.
 */
#include "platform/sdk/analytics_sdk.h"

#include <stdexcept>

#include "platform/runtime/world.h"
#include "platform/sdk/analytics_event_file.h"
#include "platform/sdk/analytics_writer.h"
#include "platform/sdk/main_thread_queue.h"

namespace engine {

namespace {
// Its own random stream: a seeded game must still get a fresh session per run, and the game's
// stream must not shift because analytics drew from it.
std::string NewSessionId() {
    return RandomSource(RandomSource::FreshSeed()).NewGuid().ToString();
}
}  // namespace

// The constructing thread becomes the game thread that RequireGameThread compares against. Without
// a data folder storeFile_ and writer_ both stay empty, and events are kept in sessionEvents_
// alone.
AnalyticsSdk::AnalyticsSdk(World& world)
    : Subsystem(SubsystemSlot::kAnalytics),
      world_(world),
      queue_(world.GetSubsystem<MainThreadQueue>()),
      gameThread_(std::this_thread::get_id()),
      session_(NewSessionId()) {
    if (const auto& folder = world.config().dataFolder) {
        storeFile_ = *folder / kFileName;
        writer_ = std::make_unique<AnalyticsWriter>(*storeFile_);
    }
}

// Stops the checks still waiting, then lets the writer drain and join.
AnalyticsSdk::~AnalyticsSdk() {
    checks_.clear();
    writer_.reset();
}

AnalyticsSdk& AnalyticsSdk::Current() {
    return World::Current().GetSubsystem<AnalyticsSdk>();
}

void AnalyticsSdk::RequireGameThread(const char* call) const {
    if (std::this_thread::get_id() != gameThread_) {
        throw std::logic_error(std::string("AnalyticsSdk::") + call +
                               " called off the game thread; post it to the MainThreadQueue");
    }
}

void AnalyticsSdk::SetCheckDelay(double seconds) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused along
    // with -1 or 3601.
    if (!(seconds >= 0.0 && seconds <= kMaxCheckSeconds)) {
        throw std::invalid_argument("AnalyticsSdk: a check delay is from 0 to " +
                                    std::to_string(kMaxCheckSeconds) + " s, not " +
                                    std::to_string(seconds));
    }
    checkDelay_ = std::chrono::duration<double>(seconds);
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(CheckCallback callback) {
    RequireGameThread("CheckAndFixDependenciesAsync");
    if (!callback)
        throw std::invalid_argument("AnalyticsSdk: a dependency check needs a callback");
    // The entry and its callback are in place before the worker starts. The status is copied now,
    // so a later SetDependencyOutcome changes only later checks. Even a zero delay answers through
    // the queue, never from inside this call.
    const std::uint64_t id = nextCheck_++;
    PendingCheck& check = checks_[id];
    check.callback = std::move(callback);
    // The task owns nothing of the game: when its time comes it posts the answer and the id.
    check.worker =
        DelayedTask(checkDelay_, [poster = queue_.poster(), sdk = this, id, status = outcome_] {
            poster.Post([sdk, id, status] { sdk->CompleteCheck(id, status); });
        });
}

void AnalyticsSdk::Settle() {
    RequireGameThread("Settle");
    // Settling leaves the entries in checks_, so the loop is not disturbed; they go when
    // CompleteCheck runs from the queue. A check not yet due returns at once.
    for (auto& [id, check] : checks_)
        check.worker.Settle();
}

void AnalyticsSdk::BeforeFrame(double /*dt*/) {
    Settle();
}

void AnalyticsSdk::CompleteCheck(std::uint64_t id, DependencyStatus status) {
    auto found = checks_.find(id);
    if (found == checks_.end())
        return;
    // The callback is moved out and the entry erased before the call, so pendingChecks no longer
    // counts this check, and the callback may start another one without touching a live entry.
    CheckCallback callback = std::move(found->second.callback);
    checks_.erase(found);
    world_.trace().Emit("analytics_check", {{"status", std::string(ToString(status))}});
    callback(status);
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    RequireGameThread("SetUserProperty");
    if (name.empty())
        throw std::invalid_argument("AnalyticsSdk: a user property needs a name");
    userProperties_.insert_or_assign(name, value);
    world_.trace().Emit("analytics_property", {{"name", name}, {"value", value}});
}

// Returns a copy; a property set to an empty string comes back as an empty string, while one never
// set gives nullopt.
std::optional<std::string> AnalyticsSdk::UserProperty(const std::string& name) const {
    auto found = userProperties_.find(name);
    if (found == userProperties_.end())
        return std::nullopt;
    return found->second;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    RequireGameThread("SetAnalyticsCollectionEnabled");
    collectionEnabled_ = enabled;
    world_.trace().Emit("analytics_collection", {{"enabled", enabled}});
}

void AnalyticsSdk::LogEvent(const std::string& name) {
    RequireGameThread("LogEvent");
    Keep(name, std::nullopt);
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName,
                            int parameterValue) {
    RequireGameThread("LogEvent");
    if (parameterName.empty()) {
        throw std::invalid_argument("AnalyticsSdk: the parameter of event '" + name +
                                    "' needs a name");
    }
    Keep(name, AnalyticsParameter{parameterName, parameterValue});
}

// The name is tested before anything is traced or stored, so a refused event leaves no mark. With
// collection off, an event "level" with parameter "index" 3 is traced with param "index", value 3
// and collected false, then dropped.
void AnalyticsSdk::Keep(std::string name, std::optional<AnalyticsParameter> parameter) {
    if (name.empty())
        throw std::invalid_argument("AnalyticsSdk: an event needs a name");
    if (world_.trace().active()) {
        Json fields = {{"name", name}};
        if (parameter) {
            fields["param"] = parameter->name;
            fields["value"] = parameter->value;
        }
        fields["collected"] = collectionEnabled_;
        world_.trace().Emit("analytics", std::move(fields));
    }
    if (!collectionEnabled_)
        return;
    AnalyticsEvent event{
        std::chrono::time_point_cast<std::chrono::milliseconds>(AnalyticsEvent::Clock::now()),
        session_, std::move(name), std::move(parameter)};
    // The writer gets a copy because the session list takes the event itself by move just below.
    if (writer_)
        writer_->Append(event);
    sessionEvents_.push_back(std::move(event));
}

bool AnalyticsSdk::persisting() const {
    return writer_ && writer_->persisting();
}

std::vector<AnalyticsEvent> AnalyticsSdk::ReadStoredEvents() const {
    if (!storeFile_)
        return sessionEvents_.items();
    // The error_code form keeps exists from throwing; a failed lookup reads as no file. The file
    // is then opened through a separate read-only instance, since the writer thread owns its own.
    // A failed read also gives an empty list.
    std::error_code error;
    if (!std::filesystem::exists(*storeFile_, error))
        return {};
    AnalyticsEventFile file(*storeFile_, AnalyticsEventFile::Mode::ReadOnly);
    return file.ReadAll().value_or(std::vector<AnalyticsEvent>{});
}

}  // namespace engine
