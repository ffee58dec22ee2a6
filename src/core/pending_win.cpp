/*
 * Keeps a win safe between the finish line and the save that advances the level, as one record in
 * the store that is written, cleared or settled at the next start.
 */
#include "core/pending_win.h"

#include "core/level_data.h"
#include "core/ui_manager.h"
#include "economy/user_data.h"
#include "economy/win_level.h"
#include "game_base/data_base.h"
#include "game_base/store_keys.h"

namespace game {

void PendingWin::Record() {
    const WinLevel* panel = UIManager::Instance->winUI->GetComponent<WinLevel>();
    DataBase<PendingWin>::Save(keys::winPending,
                               PendingWin{Store::GetInt(keys::level, 1), panel->price});
}

void PendingWin::Clear() {
    if (!Store::GetString(keys::winPending, "").empty())
        Store::SetString(keys::winPending, "");
}

int PendingWin::Settle(LevelData& levels) {
    const std::optional<PendingWin> pending = DataBase<PendingWin>::Read(keys::winPending);
    if (!pending)
        return 0;
    // Groups the clearing, the level advance and the reward in one save, so an interruption cannot
    // pay the same win twice.
    Store::Transaction together;
    // Cleared before the level is compared, so an outdated record goes away too.
    Clear();
    // A record for another level than the stored one is a win whose advance was saved.
    if (pending->level != levels.GetCurrenlevel())
        return 0;
    levels.UpdateCurrLevel();
    if (UserData::Instance)
        UserData::Instance->OweReward(pending->reward);
    return pending->level;
}

}  // namespace game
