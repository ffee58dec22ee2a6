/*
 * Plays an advertising network in process: a load or show is checked and traced, then becomes a
 * delayed job whose outcome moves the ad's state and raises its events. Schedule files the job
 * under an id, AdsWorker or the frame clock decides when that id is due, and RunJob runs it on the
 * game thread. A full-screen ad passes through Load, CompleteLoad, Show, Present and Close, with
 * fullScreen_ holding the one on screen; a banner stays in banners_ from its load until Destroy.
 * Jobs hold the ad by shared_ptr and test state_ before acting, because a handler may have
 * destroyed it meanwhile.
 */
#include "platform/sdk/ads_sdk.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/world.h"
#include "platform/sdk/ads_ad.h"
#include "platform/sdk/ads_banner_view.h"
#include "platform/sdk/ads_worker.h"
#include "platform/sdk/main_thread_queue.h"

namespace engine {

namespace {
// What each impression is worth to the simulated network.
constexpr std::int64_t kImpressionMicros = 1500;
// Far below a frame, wide enough for sums of frame lengths.
constexpr double kFrameClockTolerance = 1e-6;

Json AdapterStates(const InitializationStatus& status) {
    Json adapters = Json::object();
    for (const auto& [name, state] : status)
        adapters[name] = ToString(state);
    return adapters;
}

bool IsRewardedFormat(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

// Every code returns from inside the switch, which has no default; the last line only answers a
// value outside the enum.
std::string ErrorMessage(AdErrorCode code, const Ad& ad) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "No ad to show for ad unit " + ad.unitId() + ".";
        case AdErrorCode::NetworkError:
            return "The network failed to serve ad unit " + ad.unitId() + ".";
        case AdErrorCode::NotReady:
            return "The ad of unit " + ad.unitId() + " has not loaded.";
        case AdErrorCode::AlreadyShown:
            return "The ad of unit " + ad.unitId() + " has already been shown.";
        case AdErrorCode::AnotherAdShowing:
            return "Another full-screen ad is showing.";
    }
    return "Unknown error.";
}
}  // namespace

// The constructing thread becomes the game thread that RequireGameThread compares against. The
// worker object is made here, but its thread starts only with the first job scheduled on it.
AdsSdk::AdsSdk(World& world)
    : Subsystem(SubsystemSlot::kAds),
      world_(world),
      queue_(world.GetSubsystem<MainThreadQueue>()),
      gameThread_(std::this_thread::get_id()),
      adapters_{{"SimulatedAdNetwork", AdapterState::Ready}},
      worker_(
          std::make_unique<AdsWorker>(queue_.poster(), [this](std::uint64_t id) { RunJob(id); })) {
    world.AddApplicationPauseListener([this](bool paused) { ApplicationPaused(paused); });
}

// The worker joins first, so no id can arrive for a job freed below.
AdsSdk::~AdsSdk() {
    worker_.reset();
    jobs_.clear();
}

AdsSdk& AdsSdk::Current() {
    return World::Current().GetSubsystem<AdsSdk>();
}

void AdsSdk::RequireGameThread(const char* call) const {
    if (std::this_thread::get_id() != gameThread_) {
        throw std::logic_error(std::string("AdsSdk::") + call +
                               " called off the game thread; post it to the MainThreadQueue");
    }
}

// Returns the delay as a duration, or throws if it is outside the range; both ends, 0 and 3600 s,
// are accepted.
std::chrono::duration<double> AdsSdk::CheckedDelay(const std::string& what, double seconds) {
    // Written as a negated range so that NaN is refused too: both comparisons are false for NaN,
    // whereas testing for seconds < 0 or seconds > kMaxDelaySeconds would let it through.
    if (!(seconds >= 0.0 && seconds <= kMaxDelaySeconds)) {
        throw std::invalid_argument(std::string("AdsSdk: the ") + what + " is from 0 to " +
                                    std::to_string(kMaxDelaySeconds) + " s, not " +
                                    std::to_string(seconds));
    }
    return std::chrono::duration<double>(seconds);
}

void AdsSdk::SetInitializationDelay(double seconds) {
    initializationDelay_ = CheckedDelay("initialisation delay", seconds);
}

void AdsSdk::SetLoadDelay(double seconds) {
    loadDelay_ = CheckedDelay("load delay", seconds);
}

void AdsSdk::SetShowDuration(std::optional<double> seconds) {
    showDuration_.reset();
    if (seconds)
        showDuration_ = CheckedDelay("show duration", *seconds);
}

void AdsSdk::SetUnitBehaviour(const std::string& unitId, AdUnitBehaviour behaviour) {
    // Called only for its range check, before anything is stored, so a bad latency throws and
    // leaves the unit's previous behaviour in place.
    if (behaviour.latency)
        CheckedDelay("latency of unit " + unitId, *behaviour.latency);
    // Replaces the whole behaviour: a field left at its default goes back to that default instead
    // of keeping its earlier setting.
    units_.insert_or_assign(unitId, behaviour);
}

AdUnitBehaviour AdsSdk::unitBehaviour(const std::string& unitId) const {
    auto found = units_.find(unitId);
    return found == units_.end() ? AdUnitBehaviour{} : found->second;
}

// ---- tracing ----

void AdsSdk::TraceCall(const char* call, const Ad* ad, Json extra) const {
    // Checked first so that an inactive trace doesn't pay for building the fields.
    if (!world_.trace().active())
        return;
    Json fields = {{"call", call},
                   {"format", ad ? ToString(ad->format()) : ""},
                   {"unit", ad ? ad->unitId() : ""}};
    // Extras are written last, so one named like a base field replaces it. Calls without an ad,
    // such as initialize, carry an empty format and unit.
    for (auto& [key, value] : extra.items())
        fields[key] = std::move(value);
    world_.trace().Emit("ad", std::move(fields));
}

void AdsSdk::TraceEvent(const char* event, const Ad* ad, Json extra) const {
    if (!world_.trace().active())
        return;
    Json fields = {{"event", event},
                   {"format", ad ? ToString(ad->format()) : ""},
                   {"unit", ad ? ad->unitId() : ""}};
    for (auto& [key, value] : extra.items())
        fields[key] = std::move(value);
    world_.trace().Emit("ad_event", std::move(fields));
}

// ---- network jobs ----

void AdsSdk::Schedule(std::chrono::duration<double> delay, std::function<void()> job) {
    const std::uint64_t id = nextJob_++;
    jobs_.emplace(id, std::move(job));
    // On the frame clock the due time is absolute: a 0.3 s delay asked for at 2.0 s is filed under
    // 2.3. Jobs handed to the worker before KeepTimeByFrames stay with it and still finish in
    // wall-clock time.
    if (frameClock_) {
        dueByFrames_.emplace(world_.time().unscaledTime + delay.count(), id);
        return;
    }
    worker_->Schedule(id, delay);
}

void AdsSdk::OnFrameStart() {
    // As with the queue, what a job schedules waits for a later frame, even with no delay.
    const double now = world_.time().unscaledTime + kFrameClockTolerance;
    std::vector<std::uint64_t> due;
    // The map is sorted by due time and keeps equal times in insertion order, so jobs run in a
    // repeatable order. The tolerance covers rounding: a job due at 0.3 still runs when the summed
    // frames come to 0.2999999, not one frame later.
    for (auto it = dueByFrames_.begin(); it != dueByFrames_.end() && it->first <= now;) {
        due.push_back(it->second);
        it = dueByFrames_.erase(it);
    }
    // Runs only the ids collected above. A job may add to dueByFrames_ while it runs, even with a
    // due time already reached, and that entry is left for the next call.
    for (std::uint64_t id : due)
        RunJob(id);
}

void AdsSdk::RunJob(std::uint64_t id) {
    auto found = jobs_.find(id);
    if (found == jobs_.end())
        return;
    // Taken out of the map before it runs, so the job may schedule others freely and pendingJobs()
    // no longer counts it.
    std::function<void()> job = std::move(found->second);
    jobs_.erase(found);
    job();
}

void AdsSdk::Settle() {
    RequireGameThread("Settle");
    worker_->Settle();
}

void AdsSdk::BeforeFrame(double /*dt*/) {
    Settle();
}

// ---- initialisation and configuration ----

void AdsSdk::Initialize(AdPersonalization personalization, InitializationCallback callback) {
    RequireGameThread("Initialize");
    if (!callback)
        throw std::invalid_argument("AdsSdk: Initialize needs a completion callback");
    TraceCall("initialize", nullptr,
              {{"personalized", personalization == AdPersonalization::Personalized}});
    // Set whatever the initialisation state, so a later call can change the choice; ads already
    // loading keep the one copied in Load.
    personalization_ = personalization;
    // Only the first call schedules CompleteInitialization. Calls made while it is pending join
    // waitingForInit_ and are answered by that same job, in call order.
    switch (initState_) {
        case InitState::NotStarted:
            initState_ = InitState::Running;
            waitingForInit_.push_back(std::move(callback));
            Schedule(initializationDelay_, [this] { CompleteInitialization(); });
            break;
        case InitState::Running:
            waitingForInit_.push_back(std::move(callback));
            break;
        case InitState::Done:
            // Already initialised: the answer still comes asynchronously, as it always does.
            Schedule(std::chrono::duration<double>::zero(), [this, callback = std::move(callback)] {
                TraceEvent("initialized", nullptr, {{"adapters", AdapterStates(status_)}});
                callback(status_);
            });
            break;
    }
}

void AdsSdk::CompleteInitialization() {
    initState_ = InitState::Done;
    // Copied at completion, not at the Initialize call: SetAdapters still counts while
    // initialisation is running, but changes nothing reported afterwards.
    status_ = adapters_;
    TraceEvent("initialized", nullptr, {{"adapters", AdapterStates(status_)}});
    // The list is moved out before the callbacks run. One that calls Initialize again finds the
    // state Done and gets its own job, so this loop's vector isn't changed under it.
    std::vector<InitializationCallback> callbacks = std::move(waitingForInit_);
    waitingForInit_.clear();
    for (auto& callback : callbacks)
        callback(status_);
}

void AdsSdk::SetRequestConfiguration(RequestConfiguration configuration) {
    RequireGameThread("SetRequestConfiguration");
    // Traced before the move below, which would empty the device list being counted.
    TraceCall("set_request_configuration", nullptr,
              {{"test_devices", configuration.testDeviceIds.size()}});
    configuration_ = std::move(configuration);
}

// ---- app state ----

AdEvent<AppState>::Id AdsSdk::SubscribeAppState(std::function<void(AppState)> handler) {
    RequireGameThread("SubscribeAppState");
    TraceCall("subscribe_app_state", nullptr);
    return appState_.Add(std::move(handler));
}

void AdsSdk::UnsubscribeAppState(AdEvent<AppState>::Id id) {
    RequireGameThread("UnsubscribeAppState");
    TraceCall("unsubscribe_app_state", nullptr);
    appState_.Remove(id);
}

void AdsSdk::ApplicationPaused(bool paused) {
    const AppState state = paused ? AppState::Background : AppState::Foreground;
    // Goes straight to the queue and not through Schedule, so no network delay applies and
    // pendingJobs() doesn't count it.
    queue_.Post([this, state] {
        TraceEvent("app_state", nullptr, {{"state", ToString(state)}});
        appState_.Raise(state);
    });
}

// ---- loads ----

void AdsSdk::Load(const std::shared_ptr<Ad>& ad, const AdRequest& request,
                  LoadCompletion completion) {
    RequireGameThread("Load");
    // A failed ad may load again on the same object; one that is loading, loaded, showing, shown
    // or destroyed may not.
    if (ad->state_ != Ad::State::New && ad->state_ != Ad::State::FailedToLoad) {
        throw std::logic_error("AdsSdk: the " + std::string(ToString(ad->format())) +
                               " ad of unit " + ad->unitId() +
                               " has already loaded or is loading; create a new ad to load again");
    }
    Json fields = ad->LoadFields();
    if (!request.keywords.empty())
        fields["keywords"] = request.keywords;
    if (!request.extras.empty())
        fields["extras"] = request.extras;
    TraceCall("load", ad.get(), std::move(fields));
    ad->state_ = Ad::State::Loading;
    // Fixed per ad at load time. Show later copies it into OnScreen, so a change of consent
    // between load and show doesn't relabel this ad.
    ad->personalization_ = personalization_;
    // Outcome and latency are read now and travel with the job, so SetUnitBehaviour affects later
    // loads but not this one. A latency set for the unit wins over loadDelay_, even when it is 0.
    const AdUnitBehaviour unit = unitBehaviour(ad->unitId());
    const auto delay = unit.latency ? std::chrono::duration<double>(*unit.latency) : loadDelay_;
    Schedule(delay, [this, ad, outcome = unit.load, completion = std::move(completion)] {
        CompleteLoad(ad, outcome, completion);
    });
}

void AdsSdk::CompleteLoad(const std::shared_ptr<Ad>& ad, LoadOutcome outcome,
                          const LoadCompletion& completion) {
    // A destroyed ad reports nothing more.
    if (ad->state_ != Ad::State::Loading)
        return;
    if (outcome != LoadOutcome::Fill) {
        ad->state_ = Ad::State::FailedToLoad;
        const AdErrorCode code =
            outcome == LoadOutcome::NoFill ? AdErrorCode::NoFill : AdErrorCode::NetworkError;
        const AdError error{code, ErrorMessage(code, *ad)};
        TraceEvent("failed_to_load", ad.get(), {{"code", ToString(error.code)}});
        ad->OnAdFailedToLoad.Raise(error);
        if (completion)
            completion(error);
        return;
    }
    ad->state_ = Ad::State::Loaded;
    const bool banner = ad->format() == AdFormat::Banner;
    // Listed before the handlers run, so that a handler calling Destroy finds the banner here and
    // removes it.
    if (banner)
        banners_.push_back(std::static_pointer_cast<BannerView>(ad));
    TraceEvent("loaded", ad.get());
    ad->OnAdLoaded.Raise();
    if (completion)
        completion(std::nullopt);
    // A banner earns as soon as it is displayed, unless a handler took it down at once.
    if (banner && ad->state_ == Ad::State::Loaded) {
        TraceEvent("impression", ad.get());
        ad->OnAdImpression.Raise();
        // 1500 millionths of a dollar, or 0.0015 USD for each impression.
        ad->OnAdPaid.Raise(AdValue{kImpressionMicros, "USD"});
    }
}

// ---- shows ----

bool AdsSdk::IsLoaded(const FullScreenAd& ad) const {
    RequireGameThread("IsLoaded");
    // True only between a successful load and the show; an ad that is showing or has been shown no
    // longer counts as loaded.
    const bool loaded = ad.state_ == Ad::State::Loaded;
    TraceCall("is_loaded", &ad, {{"loaded", loaded}});
    return loaded;
}

void AdsSdk::Show(const std::shared_ptr<FullScreenAd>& ad) {
    RequireGameThread("Show");
    TraceCall("show", ad.get());
    // The ad's own state is judged before the screen, so showing the same ad twice reports
    // AlreadyShown, not AnotherAdShowing. A refusal leaves the state alone: an ad turned away
    // because another is up stays Loaded and can be shown later.
    switch (ad->state_) {
        case Ad::State::Loaded:
            break;
        case Ad::State::Showing:
        case Ad::State::Shown:
            FailShow(ad, AdErrorCode::AlreadyShown);
            return;
        default:
            FailShow(ad, AdErrorCode::NotReady);
            return;
    }
    if (fullScreen_) {
        FailShow(ad, AdErrorCode::AnotherAdShowing);
        return;
    }
    // On screen from now, so a second show in the same frame finds the screen taken.
    ad->state_ = Ad::State::Showing;
    fullScreen_ = ad;
    OnScreen shown{ad->format(), ad->unitId()};
    // Numbered before the push, so the first show is 1 and the number is always its index in
    // shown_ plus 1.
    shown.show = shown_.size() + 1;
    shown.personalization = ad->personalization_;
    shown_.push_back(shown);
    fullScreenWatchers_.Raise(true);
    Schedule(std::chrono::duration<double>::zero(), [this, ad] { Present(ad); });
}

// Reports the failure from a job and not inside Show, so the game's handler never runs in the
// middle of its own call.
void AdsSdk::FailShow(const std::shared_ptr<FullScreenAd>& ad, AdErrorCode code) {
    Schedule(std::chrono::duration<double>::zero(), [this, ad, code] {
        if (ad->state_ == Ad::State::Destroyed)
            return;
        TraceEvent("failed_to_show", ad.get(), {{"code", ToString(code)}});
        ad->OnAdFailedToShow.Raise(AdError{code, ErrorMessage(code, *ad)});
    });
}

void AdsSdk::Present(const std::shared_ptr<FullScreenAd>& ad) {
    if (ad->state_ != Ad::State::Showing)
        return;
    TraceEvent("opened", ad.get());
    ad->OnAdOpened.Raise();
    // The opened handler may have destroyed the ad, in which case no impression or revenue is
    // reported.
    if (ad->state_ != Ad::State::Showing)
        return;
    TraceEvent("impression", ad.get());
    ad->OnAdImpression.Raise();
    ad->OnAdPaid.Raise(AdValue{kImpressionMicros, "USD"});
    // With no show duration no timer is set, and the ad stays up until CloseFullScreenAd or
    // Destroy. The unit's grantsReward is read when the timer fires, not here.
    if (showDuration_ && ad->state_ == Ad::State::Showing) {
        Schedule(*showDuration_,
                 [this, ad] { Close(ad, unitBehaviour(ad->unitId()).grantsReward); });
    }
}

void AdsSdk::CloseFullScreenAd(bool rewardEarned) {
    RequireGameThread("CloseFullScreenAd");
    if (!fullScreen_)
        return;
    TraceCall("close", fullScreen_.get(), {{"reward_earned", rewardEarned}});
    // A copy of the pointer, because a reward handler that destroys the ad resets fullScreen_
    // while the ad is still needed below.
    std::shared_ptr<FullScreenAd> ad = fullScreen_;
    // Earned as the viewer closes: granted now, so that the game keeps the reward in this very
    // frame; the closing itself is reported at the next frame start.
    if (rewardEarned)
        Grant(ad);
    // Passes false because any reward was settled above. Until this job runs the ad is still
    // Showing and holds fullScreen_, so showing another ad in the same frame fails with
    // AnotherAdShowing.
    Schedule(std::chrono::duration<double>::zero(), [this, ad] { Close(ad, false); });
}

void AdsSdk::FinishFullScreenAd() {
    if (fullScreen_)
        CloseFullScreenAd(unitBehaviour(fullScreen_->unitId()).grantsReward);
}

void AdsSdk::Grant(const std::shared_ptr<FullScreenAd>& ad) {
    if (!IsRewardedFormat(ad->format()) || ad->rewardGranted_)
        return;
    // Set before the event is raised, so a handler that closes the ad as earned again can't be
    // granted a second reward.
    ad->rewardGranted_ = true;
    TraceEvent("reward", ad.get(), {{"type", reward_.type}, {"amount", reward_.amount}});
    ad->OnUserEarnedReward.Raise(reward_);
}

void AdsSdk::Close(const std::shared_ptr<FullScreenAd>& ad, bool rewardEarned) {
    // Closed already (by the viewer, or by the timer) or destroyed.
    if (ad->state_ != Ad::State::Showing)
        return;
    if (rewardEarned) {
        Grant(ad);
        // The reward handler may have destroyed the ad; Destroy has then already freed the screen
        // and told the watchers.
        if (ad->state_ != Ad::State::Showing)
            return;
    }
    // State and screen are released before anyone is told, so a closed handler can show the next
    // ad straight away.
    ad->state_ = Ad::State::Shown;
    fullScreen_.reset();
    TraceEvent("closed", ad.get());
    // Watchers hear before the ad's own handlers. If OnAdClosed shows another ad they get false
    // and then true; the other order would leave them at false with an ad up.
    fullScreenWatchers_.Raise(false);
    ad->OnAdClosed.Raise();
}

void AdsSdk::Destroy(Ad& ad) {
    RequireGameThread("Destroy");
    TraceCall("destroy", &ad);
    // Jobs still pending for this ad aren't cancelled; they find this state and return without
    // raising anything.
    ad.state_ = Ad::State::Destroyed;
    // Destroying the ad on screen frees the screen and tells the watchers, but raises no
    // OnAdClosed.
    if (fullScreen_.get() == &ad) {
        fullScreen_.reset();
        fullScreenWatchers_.Raise(false);
    }
    std::erase_if(banners_, [&ad](const std::shared_ptr<BannerView>& b) { return b.get() == &ad; });
}

// ---- the display seam ----

AdEvent<bool>::Id AdsSdk::WatchFullScreen(std::function<void(bool)> handler) {
    return fullScreenWatchers_.Add(std::move(handler));
}

void AdsSdk::StopWatchingFullScreen(AdEvent<bool>::Id id) {
    fullScreenWatchers_.Remove(id);
}

std::optional<AdsSdk::OnScreen> AdsSdk::fullScreenAd() const {
    if (!fullScreen_)
        return std::nullopt;
    // Only one is up at a time, and it is always the latest shown.
    return shown_.back();
}

std::vector<AdsSdk::OnScreen> AdsSdk::banners() const {
    std::vector<OnScreen> shown;
    // The values follow the field order of OnScreen. The 0 is its show number, which only
    // full-screen ads use.
    for (const auto& banner : banners_)
        shown.push_back({AdFormat::Banner, banner->unitId(), banner->size(), banner->position(), 0,
                         banner->personalization_});
    return shown;
}

}  // namespace engine
