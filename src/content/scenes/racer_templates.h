#pragma once

#include "platform/engine.h"
#include "racers/player.h"
#include "racers/player_bot.h"

namespace content {

// The racers: a sliding body on layer 14 with its name label, emoji anchor, ready marker and
// shadow. Their character and chair models come from the catalogue when they are dressed.
engine::Template<game::Player> PlayerTemplate();
engine::Template<game::PlayerBOT> BotTemplate();

}  // namespace content
