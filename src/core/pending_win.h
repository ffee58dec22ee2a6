#pragma once

#include "game_base/engine_access.h"

namespace game {

class LevelData;

// A win decided at the finish line but not saved yet: the celebration before the win panel, which
// saves the level advance and the reward owed, lasts seconds, and a game closed meanwhile must
// not lose the win. The record is saved (under "winPending") as the player's racer enters the
// finish first, cleared in the save that advances the level or when the racer dies before the
// win is called, and settled by the next start when the run ended in between.
struct PendingWin {
    // The level won, as "level" read with default 1 at the finish.
    int level = 0;
    // The gold the win panel pays for it.
    int reward = 0;
    SWIVEL_JSON_RECORD(PendingWin, level, reward)

    // Saves the record for the level being played and the win panel's reward.
    static void Record();
    // Clears a saved record; nothing is written when there is none.
    static void Clear();
    // A record left by a run that ended before it saved its win advances the level and owes the
    // reward, in one save with clearing it. Returns the level won, whose completion is still to
    // be logged; 0 when there was nothing to settle.
    static int Settle(LevelData& levels);
};

}  // namespace game
