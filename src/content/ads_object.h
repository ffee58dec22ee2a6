#pragma once

namespace game {
class AdsManagerWrapper;
}

namespace content {

// The ad manager's object for the consent scene: the facade on "AdsManager" with one child per
// controller, each with its test-style ad-unit ids and editor switches, and its own canvas with
// the closed countdown panel. The object survives every later scene load. Returns the facade, not
// yet initialised: the consent screen does that.
game::AdsManagerWrapper& BuildAdsObject();

}  // namespace content
