#pragma once

namespace game {
class AdsManagerWrapper;
}

namespace content {

struct AdsFile;

// The ad manager's object: the facade on "AdsManager" with one child per controller, each with
// the file's ad-unit ids and its editor switches, and its own canvas with the closed countdown
// panel, the notice shown when the countdown could end in no ad and, in development runs, the
// test buttons. It also tells the simulated network how the file's units answer. The object
// survives every later scene load. Returns the facade, not yet initialised: the consent screen
// does that.
game::AdsManagerWrapper& BuildAdsObject(const AdsFile& file);

// The run's ad manager (from assets/ads.json and any --ads override) and analytics logger, each
// made only when none exists yet; the consent scene makes them and they survive every later
// load. Returns the ad manager when it was made here, still to be initialised.
game::AdsManagerWrapper* BuildRunServices();

}  // namespace content
