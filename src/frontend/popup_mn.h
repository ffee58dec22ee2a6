#pragma once

#include "core/engine_access.h"
#include "core/singleton.h"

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
