#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "content/art/sound_bank.h"
#include "content/formats/ads_file.h"
#include "content/formats/level_file.h"
#include "core/level_data.h"

namespace content {

// What the main scene is built from, loaded once per run: the level files, the sounds and the ad
// units (which a --ads file may override once loaded). The catalogue's art is made once a run
// too (content/art/catalogue_art.h); each scene gets a fresh catalogue built from it.
struct RunContent {
    std::shared_ptr<game::LevelData> levels;
    SoundBank sounds;
    AdsFile ads;
    // A level's own layout while another plays in its place (PlayInPlaceOf): its index and
    // template.
    std::optional<std::pair<std::size_t, engine::ObjectTemplate>> displaced;
};

// Loads and checks the data files on first use; a bad file throws a ContentError naming the file,
// the entry and the field. Start-up calls it before the first frame so that it fails there.
RunContent& LoadRunContent();
// The same a piece at a time (the levels, the ads, the catalogue's art, the sounds), for a start
// that lets the page breathe between them: loads the next piece and says whether all are loaded.
// LoadRunContent then returns what they made, loading whatever is left.
bool LoadRunContentPiece();

// From the next level built on, level `number` (past the last level, the last: the one a stored
// level that high plays) is built from `layout` in place of its own file; the level number still
// decides the bots, the fog and the camera. For the tools that try layouts out.
void PlayInPlaceOf(int number, const LevelLayout& layout);
// Every level is built from its own file again.
void PlayShippedLayouts();
// From the next load of the run's content on, every level plays this layout in place of its own
// (a layout being tried out, or played by the simulator): there are as many levels as ever, so
// the level number still decides the bots, the fog and the camera. The World's content resets
// with it unless content is kept across worlds.
void PlayEveryLevelAs(const LevelLayout& layout);

}  // namespace content
