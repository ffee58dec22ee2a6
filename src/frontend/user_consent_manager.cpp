/*
 * Start-up runs as one sequence: a stored or freshly given answer sets decided_, and in the first
 * scene a routine then waits in game time and loads the next scene. Start takes the path of a
 * player whose answer is stored, while the two click handlers serve the terms panel. The routine
 * notes when its wait began and how long it lasts, and the progress and remaining-time queries are
 * computed from those two values on demand.
 */
#include "frontend/user_consent_manager.h"

#include <algorithm>

#include "ads/ads_manager_wrapper.h"
#include "ads/analytics_logger.h"
#include "game_base/store_keys.h"

namespace game {

namespace {
const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// The scene-change routine's waits, in game seconds.
constexpr double kBeforeTheBar = 0.1;
constexpr double kBeforeTheAppOpenAd = 12.0;
constexpr double kAfterTheAppOpenAd = 3.0;
constexpr double kAfterAFirstAnswer = 3.0;
}  // namespace

bool UserConsentManager::InFirstScene() {
    return Scenes::ActiveIndex() == 0;
}

void UserConsentManager::Start() {
    // Comes before the scene check, so it applies in whichever scene the component starts.
    Debug::SetEnabled(Application::IsEditor());
    if (!InFirstScene()) {
        Background->SetActive(false);
        return;
    }
    if (Store::GetInt(keys::TermsShown, 0) != 0) {
        decided_ = true;
        userConsent = Store::GetInt(keys::userConsent, 0) != 0;
        ReportConsent();
        InitializeAds();
        bar->SetActive(true);
        StartRoutine(LoadNextScene());
        return;
    }
    TermsPanel->SetActive(true);
}

// Tests and sets decided_ in one step, so a second click, or a click after Start has decided,
// returns false and leaves the stored answer alone.
bool UserConsentManager::TakeFirstAnswer() {
    if (decided_)
        return false;
    decided_ = true;
    return true;
}

void UserConsentManager::OnClickYes() {
    if (!TakeFirstAnswer())
        return;
    if (InFirstScene())
        bar->SetActive(true);
    Store::SetInt(keys::userConsent, 1);
    userConsent = true;
    ReportConsent();
    InitializeAds();
    // Must follow the store write above, because analytics goes by the stored answer.
    FollowConsentInAnalytics();
    Debug::Log(std::string("user Consent") + TrueOrFalse(userConsent));
    TermsPanel->SetActive(false);
    if (InFirstScene())
        StartRoutine(LoadNextScene());
}

void UserConsentManager::OnClickNo() {
    if (!TakeFirstAnswer())
        return;
    if (InFirstScene())
        bar->SetActive(true);
    Store::SetInt(keys::userConsent, 0);
    Store::SetInt(keys::TermsShown, 1);
    FollowConsentInAnalytics();
    TermsPanel->SetActive(false);
    if (InFirstScene())
        StartRoutine(LoadNextScene());
}

Routine UserConsentManager::LoadNextScene() {
    co_await WaitForSeconds{kBeforeTheBar};
    // Known before the bar shows, so that it shows the wait from its first frame.
    const bool appOpenFirst = Store::GetInt(keys::TermsShown, 0) == 1;
    // The total must equal the waits awaited below, 12 + 3 = 15 s or 3 s, or the progress would
    // reach 1 before or after the scene loads.
    WaitForSceneChange(appOpenFirst ? kBeforeTheAppOpenAd + kAfterTheAppOpenAd
                                    : kAfterAFirstAnswer);
    LoadingBar->SetActive(true);
    if (appOpenFirst) {
        co_await WaitForSeconds{kBeforeTheAppOpenAd};
        if (AdsManagerWrapper::Instance)
            AdsManagerWrapper::Instance->ShowAppOpen();
        Store::SetInt(keys::TermsShown, 1);
        co_await WaitForSeconds{kAfterTheAppOpenAd};
    } else {
        // OnClickYes leaves this flag unset, so a yes takes this branch, and the next run then
        // skips the panel.
        Store::SetInt(keys::TermsShown, 1);
        co_await WaitForSeconds{kAfterAFirstAnswer};
    }
    Scenes::Load(Scenes::ActiveIndex() + 1);
}

void UserConsentManager::WaitForSceneChange(double seconds) {
    waitFrom_ = Time::time();
    waitSeconds_ = seconds;
}

float UserConsentManager::SceneChangeProgress() const {
    if (waitSeconds_ <= 0)
        return 0;
    // Six seconds into a 15 s wait this gives 6 / 15 = 0.4; the clamp holds it at 1 if a frame
    // overshoots the end.
    return static_cast<float>(std::clamp((Time::time() - waitFrom_) / waitSeconds_, 0.0, 1.0));
}

double UserConsentManager::SecondsToSceneChange() const {
    if (waitSeconds_ <= 0)
        return 0;
    return std::max(0.0, waitFrom_ + waitSeconds_ - Time::time());
}

void UserConsentManager::OpenURL(const std::string& val) {
    Application::OpenURL(val);
}

void UserConsentManager::ReportConsent() const {
    // Read by the ad mediation's own tools.
    Debug::Log(std::string("userConsent: ") + TrueOrFalse(userConsent));
}

void UserConsentManager::FollowConsentInAnalytics() {
    if (AnalyticsLogger::ins)
        AnalyticsLogger::ins->FollowConsent();
}

void UserConsentManager::InitializeAds() {
    if (AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->initialize(false);
}

}  // namespace game
