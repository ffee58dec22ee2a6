#pragma once

#include "game_base/engine_access.h"
#include "game_base/singleton.h"

namespace game {

// Holds where pop-ups would go and what they would be made from; showing one through it is not
// settled, so Show does nothing.
class PopupMN : public Singleton<PopupMN> {
public:
    Ref<GameObject> Container;
    ObjectTemplate prePopUP;

    void Show();
};

}  // namespace game
