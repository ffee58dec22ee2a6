#pragma once

#include <vector>

#include "game_base/engine_access.h"
#include "platform/ui/ui_event.h"

namespace game {

// Tabs: one view per tab, the one at currView visible. Switching first tells onShowTag the
// tab's index (the shop turns its preview to the tab's kind there).
class TagView : public Component {
public:
    std::vector<Ref<GameObject>> Views;
    int currView = 0;
    engine::UiEvent<int> onShowTag;

    void ShowTag(int index);

private:
    bool IsView(int index) const;
};

}  // namespace game
