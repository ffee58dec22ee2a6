/*
 * Each frame the items are spread evenly over the bar's 0 to 1 range. While the pointer is held,
 * scroll_pos follows the bar; after release it stays put and selects the item that the bar eases
 * to and that grows.
 */
#include "frontend/swipe_menu.h"

#include <stdexcept>

#include <glm/glm.hpp>

#include "platform/input/pointer_input.h"
#include "platform/runtime/world.h"
#include "platform/ui/scrollbar.h"

namespace game {

namespace {
constexpr float kGrown = 1.1f;
constexpr float kShrunk = 0.8f;
constexpr float kHalfway = 0.5f;

void ScaleTowards(Transform& item, float size) {
    const vec3 s = item.localScale();
    item.SetLocalScale({glm::mix(s.x, size, kHalfway), glm::mix(s.y, size, kHalfway), 0.0f});
}
}  // namespace

bool SwipeMenu::Nearest(size_t i, float value, float d) const {
    // With five items d is 0.25, so item 1 at 0.25 owns 0.125 to 0.375; a value exactly on a
    // border belongs to no item.
    return pos[i] - d / 2 < value && value < pos[i] + d / 2;
}

void SwipeMenu::Update() {
    const int n = transform().childCount();
    pos.assign(static_cast<size_t>(std::max(n, 0)), 0.0f);
    // One item has no steps between items to divide the bar into: nothing snaps or scales.
    if (n < 2)
        return;
    const float d = 1.0f / static_cast<float>(n - 1);
    for (size_t i = 0; i < pos.size(); ++i)
        pos[i] = d * static_cast<float>(i);

    Scrollbar* found = scrollbar->GetComponent<Scrollbar>();
    if (!found) {
        throw std::logic_error("the SwipeMenu on " + gameObject().name + " needs a scroll bar on " +
                               scrollbar->name);
    }
    Scrollbar& bar = *found;
    if (World::Current().GetSubsystem<PointerInput>().held()) {
        scroll_pos = bar.value();
    } else {
        for (size_t i = 0; i < pos.size(); ++i) {
            // Tests scroll_pos, not the moving bar, so the target holds while the bar halves its
            // distance each frame: 0.35, 0.30, 0.275 towards 0.25.
            if (Nearest(i, scroll_pos, d))
                bar.SetValue(glm::mix(bar.value(), pos[i], kHalfway));
        }
    }
    for (size_t i = 0; i < pos.size(); ++i) {
        if (!Nearest(i, scroll_pos, d))
            continue;
        for (int child = 0; child < n; ++child) {
            ScaleTowards(*transform().GetChild(child),
                         static_cast<size_t>(child) == i ? kGrown : kShrunk);
        }
    }
}

}  // namespace game
