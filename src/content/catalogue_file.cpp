/*
 * Reads the catalogue of skins and chairs from JSON, checks it strictly and turns it into the
 * game's data. Load reads the text and passes it to Parse, which goes through the lists with
 * Fields, a reader that names the place of any problem. The first problem found throws a
 * CatalogueError, so a CatalogueFile returned from here has passed every check. BuildSkinData then
 * copies the entries over and adds the art its callers supply.
 */
#include "content/catalogue_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace content {

namespace {

using Json = nlohmann::ordered_json;

template <class E>
struct Named {
    std::string_view name;
    E value;
};

// OneOf looks names up here and lists them in this order in its message, so a new accessory needs
// a row to be accepted.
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

// A short picture of a wrong value for a message.
std::string Shown(const Json& value) {
    std::string text = value.dump();
    // Cut text is 37 characters plus three dots, so it never exceeds the limit of 40.
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text + " (" + value.type_name() + ")";
}

// Returns 0 to 15 for a digit of either case, and -1 for any other character, which Colour takes
// as a failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the members of one JSON object, throwing with the file, the entry and the field named.
class Fields {
public:
    // Only a reference to the object is kept, so the JSON must outlive this reader; the strings
    // are its own.
    Fields(const Json& object, std::string where, std::string prefix = "")
        : object_(object), where_(std::move(where)), prefix_(std::move(prefix)) {}

    // Being [[noreturn]], this lets callers go straight on to use the value after a failed check,
    // and lets OneOf end without a return.
    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const {
        throw CatalogueError(where_ + ": \"" + prefix_ + std::string(field) + "\" " + problem);
    }

    const Json& Require(std::string_view field) const {
        auto found = object_.find(field);
        if (found == object_.end())
            Fail(field, "is missing");
        return *found;
    }

    Fields Object(std::string_view field) const {
        const Json& value = Require(field);
        if (!value.is_object())
            Fail(field, "must be an object, but is " + Shown(value));
        // The prefix grows with each level, so a bad body colour is reported as "colors.body" and
        // not just "body".
        return Fields(value, where_, prefix_ + std::string(field) + ".");
    }

    const Json& Array(std::string_view field) const {
        const Json& value = Require(field);
        if (!value.is_array())
            Fail(field, "must be a list, but is " + Shown(value));
        return value;
    }

    std::string Text(std::string_view field) const {
        const Json& value = Require(field);
        if (!value.is_string())
            Fail(field, "must be text, but is " + Shown(value));
        std::string text = value.get<std::string>();
        // Empty text is refused as well, so an entry's name always has something to show in
        // messages.
        if (text.empty())
            Fail(field, "must not be empty");
        return text;
    }

    bool Flag(std::string_view field) const {
        const Json& value = Require(field);
        if (!value.is_boolean())
            Fail(field, "must be true or false, but is " + Shown(value));
        return value.get<bool>();
    }

    int Price(std::string_view field) const {
        const Json& value = Require(field);
        // The test is on the JSON type: 5 passes, but 5.0 is a floating-point number and fails, as
        // does "5" in quotes.
        if (!value.is_number_integer()) {
            Fail(field, "must be a whole number of gold, but is " + Shown(value));
        }
        constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        // JSON keeps non-negative integers unsigned, which may exceed every signed type.
        const bool negative = !value.is_number_unsigned() && value.get<std::int64_t>() < 0;
        if (negative)
            Fail(field, "is negative (" + value.dump() + "); a price is 0 or more gold");
        // Negative values are gone by now, so reading as unsigned is exact. 2147483647 passes and
        // 2147483648 fails, which makes the cast to a 32-bit int below lossless.
        if (value.get<std::uint64_t>() > kMost) {
            Fail(field, "is " + value.dump() + ", above the most gold a wallet holds (" +
                            std::to_string(kMost) + ")");
        }
        return static_cast<int>(value.get<std::uint64_t>());
    }

    // "#rrggbb".
    engine::Color Colour(std::string_view field) const {
        const Json& value = Require(field);
        const std::string problem =
            "must be a colour written like \"#3a7bd5\", but is " + Shown(value);
        if (!value.is_string())
            Fail(field, problem);
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() != 7 || text[0] != '#')
            Fail(field, problem);
        unsigned rgb = 0;
        for (std::size_t i = 1; i < text.size(); ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0)
                Fail(field, problem);
            // Each digit moves the earlier ones up by four bits: "#3a7bd5" gives 3, then 3 * 16 +
            // 10 = 58, and ends as 0x3a7bd5. Six digits always fit.
            rgb = rgb * 16 + static_cast<unsigned>(digit);
        }
        return engine::Hex(rgb);
    }

    template <class E, std::size_t N>
    E OneOf(std::string_view field, const std::array<Named<E>, N>& names) const {
        const Json& value = Require(field);
        // A value that is not text skips the search and fails with the same message as an unknown
        // name. Matching is exact, so "Cap" is not "cap".
        if (value.is_string()) {
            for (const auto& named : names) {
                if (named.name == value.get_ref<const std::string&>())
                    return named.value;
            }
        }
        std::string known;
        for (const auto& named : names)
            known += (known.empty() ? "" : ", ") + std::string(named.name);
        Fail(field, "is " + Shown(value) + ", which is not one of: " + known);
    }

private:
    const Json& object_;
    std::string where_;
    std::string prefix_;
};

// Picks the fields to read by the look's type at compile time. The values in a braced list are
// read from left to right, so with several bad fields the first one listed is reported.
template <class Look>
Look ReadLook(const Fields& entry) {
    if constexpr (std::is_same_v<Look, SkinLook>) {
        const Fields colours = entry.Object("colors");
        return {colours.Colour("body"), colours.Colour("skin"), colours.Colour("hair"),
                entry.OneOf("accessory", kAccessories)};
    } else {
        const ChairDesign design = entry.OneOf("design", kDesigns);
        const Fields colours = entry.Object("colors");
        return {design, colours.Colour("seat"), colours.Colour("frame"), colours.Colour("trim")};
    }
}

// One list of the file: "skins" or "chairs".
template <class Look>
std::vector<CatalogueFileEntry<Look>> ReadEntries(const Fields& top, const std::string& source,
                                                  std::string_view list, std::string_view kind,
                                                  int minimum) {
    const Json& items = top.Array(list);
    // The size is checked before any entry is read, so a list that is too short is reported ahead
    // of faults inside its entries.
    if (static_cast<int>(items.size()) < minimum) {
        const std::string noun = std::string(kind) + (minimum == 1 ? "" : "s");
        top.Fail(list, "needs at least " + std::to_string(minimum) + " " + noun + ", but has " +
                           std::to_string(items.size()));
    }
    std::vector<CatalogueFileEntry<Look>> entries;
    std::set<std::string> names;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string where = source + ": " + std::string(list) + "[" + std::to_string(i) + "]";
        if (!items[i].is_object()) {
            throw CatalogueError(where + " must be an object, but is " + Shown(items[i]));
        }
        CatalogueFileEntry<Look> entry;
        // The name is read first, with only the index to point at the entry. Later messages carry
        // both, such as skins[2] "Name".
        entry.name = Fields(items[i], where).Text("name");
        const Fields fields(items[i], where + " \"" + entry.name + "\"");
        // `insert` gives false in `second` when the name is already in the set; names must be
        // unique within one list, but a skin and a chair may share one.
        if (!names.insert(entry.name).second) {
            fields.Fail("name", "repeats the name of an earlier " + std::string(kind));
        }
        entry.price = fields.Price("price");
        entry.locked = fields.Flag("locked");
        entry.look = ReadLook<Look>(fields);
        // Only the entry at index 0 is held to this, so reordering the file can make it invalid.
        if (i == 0 && (entry.price != 0 || entry.locked)) {
            throw CatalogueError(where + " \"" + entry.name + "\": the first " + std::string(kind) +
                                 " is the default one and must be free and unlocked "
                                 "(\"price\" 0 and \"locked\" false)");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Copies the file's fields into the game's entry type in file order. When `art` is empty, the
// models and the sprite keep their defaults, so the data can be built without any art.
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
    // The folder is fixed when the program is built, through the macro.
    return std::filesystem::path(SWIVEL_ASSET_DIR) / "catalogue.json";
}

CatalogueFile CatalogueFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CatalogueError(path.string() + ": the catalogue file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // The path goes along as the source, so it opens each error message.
    return Parse(text.str(), path.string());
}

CatalogueFile CatalogueFile::Parse(const std::string& text, const std::string& source) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own error is turned into a CatalogueError, so callers of Parse meet bad
        // syntax and bad content as one type.
        throw CatalogueError(source + ": not valid JSON (" + error.what() + ")");
    }
    if (!root.is_object()) {
        throw CatalogueError(source + ": the catalogue must be a JSON object, but is " +
                             Shown(root));
    }
    const Fields top(root, source);
    CatalogueFile file;
    // The order here decides which fault is reported when there are several: the price, then the
    // skins, then the chairs.
    file.priceUnlock = top.Price("priceUnlock");
    file.skins = ReadEntries<SkinLook>(top, source, "skins", "skin", kMinSkins);
    file.chairs = ReadEntries<ChairLook>(top, source, "chairs", "chair", kMinChairs);
    return file;
}

std::shared_ptr<game::SkinData> CatalogueFile::BuildSkinData(const SkinArt& skinArt,
                                                             const ChairArt& chairArt) const {
    auto data = std::make_shared<game::SkinData>();
    data->priceUnlock = priceUnlock;
    data->ListCommonSkin = BuildEntries<game::Skin>(skins, skinArt);
    data->ListCommonChair = BuildEntries<game::Chairs>(chairs, chairArt);
    return data;
}

}  // namespace content
