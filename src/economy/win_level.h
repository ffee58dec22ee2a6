#pragma once

#include <vector>

#include "economy/coin_collect_eff.h"
#include "game_base/engine_access.h"
#include "platform/ui/text.h"

namespace game {

// The win panel: shows the level just won and the reward, reports the completion, and pays the
// reward into the wallet as a stream of flying coins.
class WinLevel : public Component {
public:
    Ref<GameObject> UIContainer;
    Template<CoinCollectEff> preCoinEff;
    Ref<GameObject> targetCoin;
    Ref<GameObject> startCoin;
    Ref<Text> txtLevel;
    Ref<Text> txtPrice;
    Ref<Text> txtPrice2;
    int price = 100;
    Ref<GameObject> adNot_Available;
    bool isRewarding = false;

    void OnEnable() override;
    Routine Get_ON_Enable();
    void GetPrice();
    void BackMainMenu();
    void GetPrice2x();
    void Skip_Level();

private:
    Routine CollectCoin();
    void SettleReward();

    std::vector<Ref<CoinCollectEff>> coins;
    int paidSoFar = 0;
    bool settled = false;
    bool rewardOwed = false;
};

}  // namespace game
