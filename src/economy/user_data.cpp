#include "economy/user_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/store_keys.h"

namespace game {

void UserData::Start() {
    EnsureLoaded();
}

void UserData::EnsureLoaded() {
    if (loaded_)
        return;
    loaded_ = true;
    LoadGold();
}

int UserData::LoadedGold() {
    EnsureLoaded();
    return gold;
}

void UserData::LoadGold() {
    gold = engine::Store::GetInt(keys::gold, 0);
}

void UserData::UpdateGold(int value) {
    // A payment that arrives before Start must add to the stored amount, not be overwritten by it.
    EnsureLoaded();
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = static_cast<std::int64_t>(gold) + value;
    gold = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    engine::Store::SetInt(keys::gold, gold);
    OnUpdateGold.Invoke();
}

}  // namespace game
