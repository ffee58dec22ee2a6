#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/formats/json_fields.h"
#include "economy/skin_data.h"
#include "platform/render/color.h"

namespace content {

// A mistake in the catalogue file; the message names the file, the entry and the field.
using CatalogueError = ContentError;

enum class Accessory { None, Cap, Crown, Headphones, Halo, Horns, Bow, Glasses, Helmet };
// Office is the five-star base on casters; every design rolls on casters in the race.
enum class ChairDesign { Office, Gaming, Stool, Throne, Armchair, Director };

// What the art code builds a character from.
struct SkinLook {
    engine::Color body;
    engine::Color skin;
    engine::Color hair;
    Accessory accessory = Accessory::None;
};

// What the art code builds a chair from.
struct ChairLook {
    ChairDesign design = ChairDesign::Office;
    engine::Color seat;
    engine::Color frame;
    engine::Color trim;
};

template <class Look>
struct CatalogueFileEntry {
    std::string name;
    int price = 0;
    bool locked = false;
    Look look;
};
using SkinFileEntry = CatalogueFileEntry<SkinLook>;
using ChairFileEntry = CatalogueFileEntry<ChairLook>;

// The models and tile picture the art code makes for one entry.
struct EntryArt {
    engine::ObjectTemplate model;
    engine::ObjectTemplate animatedModel;
    engine::SpriteRef sprite;
};
using SkinArt = std::function<EntryArt(const SkinFileEntry&)>;
using ChairArt = std::function<EntryArt(const ChairFileEntry&)>;

// assets/catalogue.json, validated: the skins and chairs in shop order with prices, initial
// lock flags and looks.
class CatalogueFile {
public:
    // Fewer skins than the player plus two bots would dress two racers alike.
    static constexpr int kMinSkins = 3;
    static constexpr int kMinChairs = 1;
    // Each entry's models and tile picture are made at start-up, about a megabyte apiece: ten
    // times the shop we ship, and a start that stays quick.
    static constexpr int kMaxEntries = 100;

    int priceUnlock = 0;
    std::vector<SkinFileEntry> skins;
    std::vector<ChairFileEntry> chairs;

    static std::filesystem::path DefaultPath();
    static CatalogueFile Load(const std::filesystem::path& path = DefaultPath());
    // `source` names the text in error messages.
    static CatalogueFile Parse(const std::string& text, const std::string& source);
    static CatalogueFile FromJson(const Json& root, const std::string& source);

    // The catalogue asset, entries in file order with no entry selected. Models and pictures
    // come from the art callbacks; without one they stay empty.
    std::shared_ptr<game::SkinData> BuildSkinData(const SkinArt& skinArt = {},
                                                  const ChairArt& chairArt = {}) const;
};

}  // namespace content
