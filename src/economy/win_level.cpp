#include "economy/win_level.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ads/analytics_logger.h"
#include "economy/user_data.h"
#include "frontend/scene_mn.h"
#include "frontend/sound_mn.h"
#include "game_base/store_keys.h"

namespace game {

namespace {
constexpr int kCoinValue = 10;

int Doubled(int value) {
    // Wraps like 32-bit arithmetic does, without the undefined overflow.
    return static_cast<int>(static_cast<std::uint32_t>(value) * 2u);
}
}  // namespace

void WinLevel::OnEnable() {
    // Owed from the moment the panel shows; the game manager saves it with the level advance.
    if (!rewardOwed) {
        rewardOwed = true;
        UserData::Instance->OweReward(price);
    }
    txtLevel->SetText("Level " + std::to_string(Store::GetInt(keys::level, 1)));
    txtPrice->SetText(std::to_string(price));
    txtPrice2->SetText(std::to_string(Doubled(price)));
    StartRoutine(Get_ON_Enable());
    if (AnalyticsLogger::ins) {
        AnalyticsLogger::ins->LogEvent("Level_" + std::to_string(Store::GetInt(keys::level, 1)) +
                                       "_Completed");
    }
}

Routine WinLevel::Get_ON_Enable() {
    co_await WaitForSeconds{0.8};
    GetPrice();
}

void WinLevel::GetPrice() {
    if (isRewarding)
        return;
    isRewarding = true;
    SoundMN::IncreaseGold();
    StartRoutine(CollectCoin());
}

Routine WinLevel::CollectCoin() {
    int remainder = price;
    while (remainder > 0) {
        int chunk = std::min(remainder, kCoinValue);
        remainder -= chunk;
        CoinCollectEff& coin = Instantiate(preCoinEff, UIContainer);
        coin.transform().SetPosition(startCoin->transform().position());
        Ref<WinLevel> self(this);
        coin.onPaid = [self](int value) {
            if (self)
                self.Get()->paidSoFar += value;
        };
        coins.emplace_back(coin);
        coin.StartMove(targetCoin->transform().position(), chunk);
        co_await WaitForSeconds{0.1};
    }
}

void WinLevel::BackMainMenu() {
    SettleReward();
    isRewarding = false;
    SceneMN::LoadScene(SceneName::MainScene);
}

// Leaving early must not lose a won reward: what the coins have not paid yet is paid at once,
// and the coins still flying are stopped so that nothing is paid twice.
void WinLevel::SettleReward() {
    if (settled)
        return;
    settled = true;
    StopAllRoutines();
    for (auto& coin : coins) {
        if (coin && !coin->HasPaid())
            coin->gameObject().SetActive(false);
    }
    int owed = std::max(price, 0) - paidSoFar;
    if (owed > 0)
        UserData::Instance->PayReward(owed);
}

void WinLevel::GetPrice2x() {}

void WinLevel::Skip_Level() {}

}  // namespace game
