#pragma once

#include "economy/callback_list.h"
#include "game_base/engine_access.h"
#include "platform/ui/text.h"

namespace game {

// A gold counter label: shows the wallet when it starts and after every change.
class ShowGold : public Component {
public:
    Ref<Text> txtGold;

    void Start() override;
    void OnDestroy() override;

private:
    void OnShowGold();
    CallbackList::Id subscription = 0;
    bool subscribed = false;
};

}  // namespace game
