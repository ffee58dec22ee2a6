#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/subsystem.h"
#include "platform/sdk/ads_event.h"
#include "platform/sdk/ads_types.h"
#include "platform/system/trace.h"

namespace engine {

class Ad;
class AdsWorker;
class BannerView;
class FullScreenAd;
class MainThreadQueue;
class World;

// The simulated mobile advertising network: initialisation with adapter states, the request
// configuration, loads and shows of the five formats (see ads_ad.h and the format classes) and
// the app's foreground and background notifications.
//
// Every call belongs to the game thread. Whatever the network reports (initialisation, loaded,
// failed, opened, closed, reward, paid, impression, app state) is timed on the network's worker
// thread in wall-clock time, or by the World's real-time clock after KeepTimeByFrames, and
// handled on the game thread at the start of a later frame. Each call the game makes is traced
// as `ad` {call, format, unit}; each notification as `ad_event` {event, format, unit}.
//
// Nothing is drawn here: a full-screen ad counts as on screen from its show until it closes,
// after the show duration (or when the viewer closes it), and a loaded banner counts as
// displayed until destroyed. A presenter (AdOverlay) reads fullScreenAd() and banners() to draw
// them.
class AdsSdk : public Subsystem {
public:
    using InitializationCallback = std::function<void(const InitializationStatus&)>;

    // What a presenter needs to draw an ad.
    struct OnScreen {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        AdSize size = AdSize::SmartBanner;      // banners only
        AdPosition position = AdPosition::Top;  // banners only
        std::uint64_t show = 0;                 // full-screen ads: 1 for the run's first show
        // As the network was told when the ad was loaded.
        AdPersonalization personalization = AdPersonalization::NonPersonalized;
    };

    static constexpr double kDefaultInitializationSeconds = 0.5;
    static constexpr double kDefaultLoadSeconds = 0.3;
    static constexpr double kDefaultShowSeconds = 1.0;
    static constexpr double kMaxDelaySeconds = 3600.0;

    explicit AdsSdk(World& world);
    ~AdsSdk() override;
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    // The SDK of the running World.
    static AdsSdk& Current();

    // ---- what the game calls ----

    // Initialises once. Every call's callback runs, on the game thread, when initialisation has
    // completed: the first after the initialisation delay, later ones at the next frame. Every
    // call also says whether the ads loaded from then on may be personalised (traced as
    // "personalized").
    void Initialize(AdPersonalization personalization, InitializationCallback callback);
    AdPersonalization personalization() const { return personalization_; }
    bool initialized() const { return initState_ == InitState::Done; }

    void SetRequestConfiguration(RequestConfiguration configuration);
    const RequestConfiguration& requestConfiguration() const { return configuration_; }

    // Foreground and background notifications, from the next frame start after the app's
    // change of state.
    AdEvent<AppState>::Id SubscribeAppState(std::function<void(AppState)> handler);
    void UnsubscribeAppState(AdEvent<AppState>::Id id);

    // ---- how the simulated network behaves (tests and tools) ----

    // Real seconds, 0 up to kMaxDelaySeconds; each applies to what starts afterwards.
    void SetInitializationDelay(double seconds);
    void SetLoadDelay(double seconds);
    // How long a full-screen ad stays up before it closes by itself; none: until
    // CloseFullScreenAd.
    void SetShowDuration(std::optional<double> seconds);
    // The adapters initialisation reports.
    void SetAdapters(InitializationStatus adapters) { adapters_ = std::move(adapters); }
    // How one unit answers; a unit never set fills after the load delay and grants its reward.
    void SetUnitBehaviour(const std::string& unitId, AdUnitBehaviour behaviour);
    AdUnitBehaviour unitBehaviour(const std::string& unitId) const;
    // Headless runs: from now on every delay is counted on the World's real-time clock, which
    // advances by exactly one frame's length a frame, so answers land on the same frame every
    // run however fast the frames come. No worker thread is involved.
    void KeepTimeByFrames() { frameClock_ = true; }

    // ---- the display seam ----

    std::optional<OnScreen> fullScreenAd() const;
    // Displayed banners, oldest first.
    std::vector<OnScreen> banners() const;
    // Every full-screen ad that went on screen this run, oldest first.
    const std::vector<OnScreen>& shownAds() const { return shown_; }
    // Told in the same call when a full-screen ad goes on screen (true, at its show) and when it
    // leaves it (false: closed or destroyed), for whoever must not wait for the next frame to
    // know. Watching is no call to the network: nothing is traced.
    AdEvent<bool>::Id WatchFullScreen(std::function<void(bool)> handler);
    void StopWatchingFullScreen(AdEvent<bool>::Id id);
    // The viewer closes the full-screen ad now, with or without having earned its reward. An
    // earned reward is granted at once; the closing is reported at the next frame start. Does
    // nothing when none is up.
    void CloseFullScreenAd(bool rewardEarned);
    // The viewer closes it after staying to the end: a rewarded format's reward is earned as its
    // unit grants it.
    void FinishFullScreenAd();

    // ---- waiting for the network ----

    // Blocks until everything the network has already finished is queued for the game thread,
    // so that with zero delays the next frame start delivers it; every frame does so first,
    // which makes the network's timing repeatable.
    void Settle();
    // Settles before every frame, so each frame sees what the network has finished.
    void BeforeFrame(double dt) override;
    // Network jobs whose game-thread side has not run yet.
    int pendingJobs() const { return static_cast<int>(jobs_.size()); }

    // Runs the jobs due on the frame clock.
    void OnFrameStart() override;

private:
    friend class Ad;
    friend class FullScreenAd;
    friend class RewardedInterstitialAd;
    friend class AppOpenAd;

    enum class InitState { NotStarted, Running, Done };
    using LoadCompletion = std::function<void(std::optional<AdError>)>;

    // For the ad classes.
    void Load(const std::shared_ptr<Ad>& ad, const AdRequest& request, LoadCompletion completion);
    void Show(const std::shared_ptr<FullScreenAd>& ad);
    bool IsLoaded(const FullScreenAd& ad) const;
    void Destroy(Ad& ad);

    void Schedule(std::chrono::duration<double> delay, std::function<void()> job);
    void RunJob(std::uint64_t id);
    void CompleteInitialization();
    void CompleteLoad(const std::shared_ptr<Ad>& ad, LoadOutcome outcome,
                      const LoadCompletion& completion);
    void FailShow(const std::shared_ptr<FullScreenAd>& ad, AdErrorCode code);
    void Present(const std::shared_ptr<FullScreenAd>& ad);
    void Close(const std::shared_ptr<FullScreenAd>& ad, bool rewardEarned);
    // Raises the reward of a rewarded format, once per ad.
    void Grant(const std::shared_ptr<FullScreenAd>& ad);
    void ApplicationPaused(bool paused);

    void TraceCall(const char* call, const Ad* ad, Json extra = Json::object()) const;
    void TraceEvent(const char* event, const Ad* ad, Json extra = Json::object()) const;
    void RequireGameThread(const char* call) const;
    static std::chrono::duration<double> CheckedDelay(const std::string& what, double seconds);

    World& world_;
    MainThreadQueue& queue_;
    const std::thread::id gameThread_;

    InitState initState_ = InitState::NotStarted;
    std::vector<InitializationCallback> waitingForInit_;
    InitializationStatus adapters_;
    InitializationStatus status_;
    RequestConfiguration configuration_;
    AdPersonalization personalization_ = AdPersonalization::NonPersonalized;
    AdEvent<AppState> appState_;
    AdEvent<bool> fullScreenWatchers_;

    std::chrono::duration<double> initializationDelay_{kDefaultInitializationSeconds};
    std::chrono::duration<double> loadDelay_{kDefaultLoadSeconds};
    std::optional<std::chrono::duration<double>> showDuration_{
        std::chrono::duration<double>(kDefaultShowSeconds)};
    std::map<std::string, AdUnitBehaviour> units_;
    // What every rewarded ad grants.
    const AdReward reward_{"Reward", 1};

    std::shared_ptr<FullScreenAd> fullScreen_;
    std::vector<std::shared_ptr<BannerView>> banners_;
    std::vector<OnScreen> shown_;

    // The game-thread side of each network job, by id; the worker only ever sees the ids.
    std::map<std::uint64_t, std::function<void()>> jobs_;
    std::uint64_t nextJob_ = 1;
    bool frameClock_ = false;
    // Frame-clock jobs by the real time they are due.
    std::multimap<double, std::uint64_t> dueByFrames_;
    std::unique_ptr<AdsWorker> worker_;
};

}  // namespace engine
