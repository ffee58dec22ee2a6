#pragma once

#include <vector>

#include "core/engine_access.h"

namespace game {

// Tabs: one view per tab, the one at currView visible. Switching also switches the shop's
// preview to the tab's kind.
class TagView : public Component {
public:
    std::vector<Ref<GameObject>> Views;
    int currView = 0;

    void ShowTag(int index);

private:
    bool IsView(int index) const;
};

}  // namespace game
