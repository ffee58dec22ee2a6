#pragma once

#include <string>

#include "game_base/engine_access.h"

namespace game {

// The first scene's start-up: on a first run it asks for consent with the terms panel, then it
// initialises the ads, offers a returning player an app-open ad and moves on to the next scene
// of the build. It also decides, for the whole run, whether the debug log is shown. Placed in
// another scene it only hides its background, and an answer there is stored without moving on.
class UserConsentManager : public Component {
public:
    Ref<GameObject> TermsPanel;
    Ref<GameObject> bar;
    Ref<GameObject> Background;

private:
    bool userConsent = false;

public:
    Ref<GameObject> LoadingBar;

    void Start() override;
    void OnClickYes();
    void OnClickNo();
    Routine LoadNextScene();
    // Bound to the terms panel's links; the opener refuses anything but web pages.
    void OpenURL(const std::string& val);

    // How far start-up has come towards the next scene, from 0 when the loading bar shows to 1
    // at the scene change, and the game seconds still to wait; 0 and 0 until the scene-change
    // routine has shown the bar and knows its wait.
    float SceneChangeProgress() const;
    double SecondsToSceneChange() const;

private:
    static bool InFirstScene();
    void ReportConsent() const;
    static void InitializeAds();
    // Analytics passes on ad-personalisation signals only with a stored yes.
    static void FollowConsentInAnalytics();
    // The first answer (or a returning player's start) decides; later answers are ignored, so
    // nothing is initialised or started twice.
    bool TakeFirstAnswer();
    void WaitForSceneChange(double seconds);

    bool decided_ = false;
    double waitFrom_ = 0;
    double waitSeconds_ = 0;
};

}  // namespace game
