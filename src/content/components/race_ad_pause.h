#pragma once

#include "platform/engine.h"
#include "platform/sdk/ads_event.h"

namespace content {

// A full-screen ad over a race stops the race, as a phone's system stops a game that an ad
// covers: from the ad's show until it closes, scaled time stands still, so no racer moves,
// launches or runs out of time under it, and it runs on at whatever time scale is set when the
// ad has gone. Only a race that is on: the menu, the celebration and the reward run on under
// their ads as before, and the network's and the countdown's real-time timers never stop.
class RaceAdPause : public engine::Component {
public:
    void Awake() override;
    // A race started while an ad was up stops too.
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    engine::AdEvent<bool>::Id watch_ = 0;
    bool adUp_ = false;
    bool holding_ = false;
};

}  // namespace content
