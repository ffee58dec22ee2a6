/*
 * Turns the catalogue's JSON into checked skins and chairs, and those into the game's shop data.
 * Load and Parse differ only in where the text comes from and meet in FromJson, which reads both
 * lists through one template; ReadLook holds what differs between a skin and a chair. Reading
 * stops at the first mistake, with an error saying where it stands. BuildSkinData is a separate
 * step that joins the entries with the art its caller provides.
 */
#include "content/formats/catalogue_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>

namespace content {

namespace {

constexpr std::array<Named<Accessory>, 9> kAccessories{{
    {"none", Accessory::None},
    {"cap", Accessory::Cap},
    {"crown", Accessory::Crown},
    {"headphones", Accessory::Headphones},
    {"halo", Accessory::Halo},
    {"horns", Accessory::Horns},
    {"bow", Accessory::Bow},
    {"glasses", Accessory::Glasses},
    {"helmet", Accessory::Helmet},
}};

constexpr std::array<Named<ChairDesign>, 6> kDesigns{{
    {"office", ChairDesign::Office},
    {"gaming", ChairDesign::Gaming},
    {"stool", ChairDesign::Stool},
    {"throne", ChairDesign::Throne},
    {"armchair", ChairDesign::Armchair},
    {"director", ChairDesign::Director},
}};

// Chooses the fields at compile time: a Look other than SkinLook is read as a chair's.
// RejectUnread comes after the last colour is read, since one not yet asked for would be refused
// as unknown.
template <class Look>
Look ReadLook(const Fields& entry) {
    if constexpr (std::is_same_v<Look, SkinLook>) {
        const Fields colours = entry.Object("colors");
        SkinLook look{colours.Colour("body"), colours.Colour("skin"), colours.Colour("hair"),
                      entry.OneOf("accessory", kAccessories)};
        colours.RejectUnread();
        return look;
    } else {
        const ChairDesign design = entry.OneOf("design", kDesigns);
        const Fields colours = entry.Object("colors");
        ChairLook look{design, colours.Colour("seat"), colours.Colour("frame"),
                       colours.Colour("trim")};
        colours.RejectUnread();
        return look;
    }
}

// One list of the file: "skins" or "chairs".
template <class Look>
std::vector<CatalogueFileEntry<Look>> ReadEntries(const Fields& top, const std::string& source,
                                                  std::string_view list, std::string_view kind,
                                                  int minimum) {
    const Json& items = top.Array(list);
    if (static_cast<int>(items.size()) < minimum) {
        // The noun follows the minimum, not the count found: "at least 1 skin", but "at least 2
        // skins".
        const std::string noun = std::string(kind) + (minimum == 1 ? "" : "s");
        top.Fail(list, "needs at least " + std::to_string(minimum) + " " + noun + ", but has " +
                           std::to_string(items.size()));
    }
    if (items.size() > static_cast<std::size_t>(CatalogueFile::kMaxEntries)) {
        top.Fail(list, "has " + std::to_string(items.size()) + " " + std::string(kind) +
                           "s, but the shop holds at most " +
                           std::to_string(CatalogueFile::kMaxEntries));
    }
    std::vector<CatalogueFileEntry<Look>> entries;
    std::set<std::string> names;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string where = source + ": " + std::string(list) + "[" + std::to_string(i) + "]";
        if (!items[i].is_object()) {
            throw ContentError(where + " must be an object, but is " + Shown(items[i]));
        }
        CatalogueFileEntry<Look> entry;
        Fields fields(items[i], where);
        entry.name = fields.Text("name");
        // Until the name is read an error can only point at `skins[2]`; from here on it gives the
        // name after that too, which is easier to find in a long list.
        fields.SetWhere(where + " \"" + entry.name + "\"");
        // The set lasts for one list, so a skin and a chair may share a name but two skins may
        // not.
        if (!names.insert(entry.name).second) {
            fields.Fail("name", "repeats the name of an earlier " + std::string(kind));
        }
        entry.price = fields.Count("price", "gold");
        entry.locked = fields.Flag("locked");
        entry.look = ReadLook<Look>(fields);
        fields.RejectUnread();
        // Only the first entry is held to this; later ones may be free or unlocked as well.
        if (i == 0 && (entry.price != 0 || entry.locked)) {
            throw ContentError(where + " \"" + entry.name + "\": the first " + std::string(kind) +
                               " is the default one and must be free and unlocked "
                               "(\"price\" 0 and \"locked\" false)");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Keeps the file's order, so the default entry stays at index 0. When the art function is empty,
// the models and the sprite are left as a new Entry has them, and name, price and lock are still
// filled in.
template <class Entry, class FileEntry, class Art>
std::vector<Entry> BuildEntries(const std::vector<FileEntry>& fileEntries, const Art& art) {
    std::vector<Entry> entries;
    entries.reserve(fileEntries.size());
    for (const FileEntry& fileEntry : fileEntries) {
        Entry entry;
        entry.name = fileEntry.name;
        entry.priceUnlock = fileEntry.price;
        entry.isLock = fileEntry.locked;
        if (art) {
            EntryArt made = art(fileEntry);
            entry.model = std::move(made.model);
            entry.animatedModel = std::move(made.animatedModel);
            entry.sprite = std::move(made.sprite);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::filesystem::path CatalogueFile::DefaultPath() {
    return std::filesystem::path(SWIVEL_ASSET_DIR) / "catalogue.json";
}

CatalogueFile CatalogueFile::Load(const std::filesystem::path& path) {
    return FromJson(ReadJsonFile(path.string(), "catalogue file"), path.string());
}

CatalogueFile CatalogueFile::Parse(const std::string& text, const std::string& source) {
    return FromJson(ParseJsonText(text, source), source);
}

// RejectUnread stands last because the price and the lists count as read only once they have been
// asked for; moved up, it would refuse a good file.
CatalogueFile CatalogueFile::FromJson(const Json& root, const std::string& source) {
    const Fields top(root, source);
    CatalogueFile file;
    file.priceUnlock = top.Count("priceUnlock", "gold");
    file.skins = ReadEntries<SkinLook>(top, source, "skins", "skin", kMinSkins);
    file.chairs = ReadEntries<ChairLook>(top, source, "chairs", "chair", kMinChairs);
    top.RejectUnread();
    return file;
}

// Makes new data at each call and leaves the file's own entries unchanged, so it can be called
// again with other art. The art functions run here, once for each entry, and not while the file is
// read.
std::shared_ptr<game::SkinData> CatalogueFile::BuildSkinData(const SkinArt& skinArt,
                                                             const ChairArt& chairArt) const {
    auto data = std::make_shared<game::SkinData>();
    data->priceUnlock = priceUnlock;
    data->ListCommonSkin = BuildEntries<game::Skin>(skins, skinArt);
    data->ListCommonChair = BuildEntries<game::Chairs>(chairs, chairArt);
    return data;
}

}  // namespace content
