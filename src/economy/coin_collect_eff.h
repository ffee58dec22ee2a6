#pragma once

#include <functional>

#include "game_base/engine_access.h"

namespace game {

// One flying coin of the reward screen: covers a 25th of its starting distance per rendered
// frame and pays its value into the wallet when it arrives, out of the reward owed.
class CoinCollectEff : public Component {
public:
    vec3 target{0};
    int value = 0;
    // Told of each payment, so the reward screen knows what is still owed.
    std::function<void(int)> onPaid;

    void StartMove(vec3 targetPosition, int coinValue);
    bool HasPaid() const { return paid; }

private:
    Routine MoveToTarget();
    bool paid = false;
};

}  // namespace game
