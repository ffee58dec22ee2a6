#pragma once

#include "economy/callback_list.h"
#include "game_base/singleton.h"

namespace game {

// The gold wallet: the amount, written through to the store under "gold" on every change, and
// the subscribers told after each change.
class UserData : public Singleton<UserData> {
public:
    int gold = 0;
    CallbackList OnUpdateGold;

    void Start() override;

    // Adds value (negative to spend). The sum saturates at the 32-bit limits instead of wrapping.
    void UpdateGold(int value);

    // A won reward is owed (stored under "rewardOwed") until its coins have paid it; each
    // payment adds to the gold and takes off what is owed in one save. A wallet that starts and
    // finds gold still owed, from a run killed mid-payout, pays it at once.
    void OweReward(int amount);
    void PayReward(int value);

    // The rewarded video's gold, a flat kVideoReward whatever the level's reward, into the wallet
    // of the scene running when the reward comes: the screen that asked may have closed, or the
    // scene reloaded, while the video played.
    static constexpr int kVideoReward = 200;
    static void PayVideoReward();

    // Labels may start before the wallet does: whoever comes first loads the stored amount, and
    // the store is read only that once.
    void EnsureLoaded();
    // The amount, loaded first if the wallet has not started yet.
    int LoadedGold();

private:
    void LoadGold();

    bool loaded_ = false;
};

}  // namespace game
