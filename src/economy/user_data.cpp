/*
 * Keeps the gold and the unpaid win rewards in step with the store. Loading goes through
 * EnsureLoaded, which also settles any debt. UpdateGold saves the new amount before telling the
 * subscribers, and PayReward wraps it to lower the debt as well.
 */
#include "economy/user_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game_base/store_keys.h"

namespace game {

void UserData::Start() {
    EnsureLoaded();
}

void UserData::EnsureLoaded() {
    if (loaded_)
        return;
    // Set before loading: LoadGold may pay a debt, and that path comes back here through
    // UpdateGold and would recurse without end.
    loaded_ = true;
    LoadGold();
}

int UserData::LoadedGold() {
    EnsureLoaded();
    return gold;
}

namespace {
int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, so 2147483600 + 100 is clamped to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}
}  // namespace

void UserData::LoadGold() {
    gold = engine::Store::GetInt(keys::gold, 0);
    const int owed = engine::Store::GetInt(keys::rewardOwed, 0);
    if (owed > 0) {
        engine::Debug::Log("Paid the " + std::to_string(owed) + " gold still owed from a win");
        PayReward(owed);
    }
}

void UserData::UpdateGold(int value) {
    // A payment that arrives before Start must add to the stored amount, not be overwritten by it.
    EnsureLoaded();
    gold = SaturatedSum(gold, value);
    engine::Store::SetInt(keys::gold, gold);
    OnUpdateGold.Invoke();
}

void UserData::OweReward(int amount) {
    if (amount <= 0)
        return;
    const int owed = std::max(engine::Store::GetInt(keys::rewardOwed, 0), 0);
    engine::Store::SetInt(keys::rewardOwed, SaturatedSum(owed, amount));
}

void UserData::PayVideoReward() {
    if (Instance)
        Instance->UpdateGold(kVideoReward);
}

void UserData::PayReward(int value) {
    engine::Store::Transaction payment;
    UpdateGold(value);
    const int owed = engine::Store::GetInt(keys::rewardOwed, 0);
    // Owing 100 and paying 10 leaves 90; paying 150 leaves 0.
    engine::Store::SetInt(keys::rewardOwed, std::max(owed - std::min(value, owed), 0));
}

}  // namespace game
