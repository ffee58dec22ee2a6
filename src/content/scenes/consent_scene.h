#pragma once

namespace content {

// The first scene of every run, at build index 0: the ad manager and the analytics logger, which
// outlive it, and the consent screen over the start backdrop: "TermsPanel" (its text, the links
// "PrivacyLink" and "TermsLink", "YesButton" and "NoButton") and "bar" along the bottom with its
// moving "LoadingBar", both closed until UserConsentManager opens them.
inline constexpr const char* kConsentScene = "ConsentScene";
inline constexpr int kConsentSceneIndex = 0;
void BuildConsentScene();

}  // namespace content
