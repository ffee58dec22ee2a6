#pragma once

// Every settings key the game reads or writes.
namespace game::keys {

inline constexpr const char* level = "level";
inline constexpr const char* gold = "gold";
inline constexpr const char* skin = "skin";
inline constexpr const char* chair = "chair";
inline constexpr const char* mute = "mute";
inline constexpr const char* vibrate = "vibrate";
inline constexpr const char* playerName = "playerName";
inline constexpr const char* RemoveAds = "RemoveAds";
inline constexpr const char* TermsShown = "TermsShown";
inline constexpr const char* userConsent = "userConsent";
inline constexpr const char* Feedbacktxt = "Feedbacktxt";
// The part of a won reward the coins have not paid yet; saved with the level advance, so a kill
// during the payout loses none of it.
inline constexpr const char* rewardOwed = "rewardOwed";
// A win decided at the finish line and not yet saved with its level advance (a PendingWin
// record); empty when there is none.
inline constexpr const char* winPending = "winPending";

}  // namespace game::keys
