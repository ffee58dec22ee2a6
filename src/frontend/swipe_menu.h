#pragma once

#include <vector>

#include "game_base/engine_access.h"

namespace game {

// On the content of a scroll view whose children are the items: after a drag the scroll bar
// eases to the nearest item, which grows while the others shrink. It needs two items or more.
class SwipeMenu : public Component {
public:
    Ref<GameObject> scrollbar;
    float scroll_pos = 0.0f;
    std::vector<float> pos;

    void Update() override;

private:
    // Whether `value` lies strictly inside item i's share of the bar, `d` wide.
    bool Nearest(size_t i, float value, float d) const;
};

}  // namespace game
