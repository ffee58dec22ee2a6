#pragma once

#include "game_base/emoji_type.h"
#include "platform/render/sprite.h"

// Pictures of the interface, drawn at start: coins, the tutorial hand, icons and emoji faces.
namespace content::art {

engine::SpriteRef Coin(int size = 96);
engine::SpriteRef Hand(int size = 160);
// A gold arrow pointing up the screen: the way a pull down launches the chair.
engine::SpriteRef LaunchArrow(int size = 128);
engine::SpriteRef Emoji(game::EmojiType type, int size = 128);
engine::SpriteRef GearIcon(int size = 96);
engine::SpriteRef CartIcon(int size = 96);
engine::SpriteRef RestartIcon(int size = 96);
engine::SpriteRef HomeIcon(int size = 96);
// A film camera: the rewarded video.
engine::SpriteRef VideoIcon(int size = 96);
// A padlock over a shop tile that is still locked.
engine::SpriteRef LockIcon(int size = 96);
// A green badge with a tick on the selected shop tile.
engine::SpriteRef TickBadge(int size = 96);
// What a locked shop tile shows until it is unlocked: a dark card.
engine::SpriteRef LockedPicture(int size = 160);
// A soft dark oval, squashed into the floor under the shop's turning preview.
engine::SpriteRef FloorShadow(int size = 128);
// A small checkered flag on a pole, for the finish end of the race strip.
engine::SpriteRef FinishFlag(int size = 64);
// A soft white ring lying on the ground under a racer that may be launched.
engine::SpriteRef ReadyRing(int size = 128);

}  // namespace content::art
