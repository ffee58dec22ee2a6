#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content {

// The in-game readout of the race: the player's place among the racers, the distance left to
// the finish line, and one dot a racer along a strip from the start to the finish. It shows while
// the race is on; once it is decided the winner has the screen.
class RacePosition : public engine::Component {
public:
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> place;
    engine::Ref<engine::Text> distance;
    float stripLength = 0;
    // The player's dot first, then one for each bot the level may hold.
    std::vector<engine::Ref<engine::RectTransform>> dots;

    // From the frame the panel shows, not the one after.
    void OnEnable() override {
        shown_ = {};
        Refresh();
    }
    void Update() override { Refresh(); }

private:
    // What the texts say now: they are written again only when it changes.
    struct Shown {
        int place = -1, racers = -1, metres = -1;
    };

    void Refresh();

    Shown shown_;
};

}  // namespace content
