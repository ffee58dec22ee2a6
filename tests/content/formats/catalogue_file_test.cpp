/*
 * Checks how catalogue JSON becomes skins and chairs, how those become the game's shop data, and
 * what is said of a faulty file. One small valid text, kSmall, serves both sides: the reading
 * tests parse it as it stands, while the broken cases load it as a JSON document, spoil one thing
 * and hand the text back to CatalogueFile::Parse. Parse takes the text and a name to put before
 * its messages, so these cases need no file on disk. Messages are mostly compared whole, so
 * rewording one in the parser means changing its case here.
 */
#include "content/formats/catalogue_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {
using content::Accessory;
using content::CatalogueError;
using content::CatalogueFile;
using content::ChairDesign;
using Json = nlohmann::ordered_json;

TEST(CatalogueFileTest, TheShippedCatalogueLoads) {
    const CatalogueFile file = CatalogueFile::Load();
    // A minimum rather than an exact count, so entries can be added. ASSERT stops the test before
    // skins[0] is read from a list that is too short.
    ASSERT_GE(file.skins.size(), 8u);
    ASSERT_GE(file.chairs.size(), 6u);
    EXPECT_EQ(file.skins[0].price, 0);
    EXPECT_FALSE(file.skins[0].locked);
    EXPECT_EQ(file.chairs[0].price, 0);
    EXPECT_FALSE(file.chairs[0].locked);
    // Starts at 1 because each entry is compared with the one before it. Rising prices are asked
    // of the shipped file alone: Parse accepts equal ones, as the copies in ListsUpToTheLimitLoad
    // show.
    for (std::size_t i = 1; i < file.skins.size(); ++i) {
        EXPECT_GT(file.skins[i].price, file.skins[i - 1].price) << file.skins[i].name;
    }
    for (std::size_t i = 1; i < file.chairs.size(); ++i) {
        EXPECT_GT(file.chairs[i].price, file.chairs[i - 1].price) << file.chairs[i].name;
    }
    // The office chair is the default one.
    EXPECT_EQ(file.chairs[0].look.design, ChairDesign::Office);
}

// The broken cases rely on this layout. Three skins are the fewest allowed, so erasing one is a
// fault in itself. Index 1 of either list is an entry outside the rule that the first must be free
// and unlocked, so it can be spoilt in other ways. The names Rookie, Cap, King, Office and Throne
// appear in the expected messages.
constexpr const char* kSmall = R"({
  "priceUnlock": 500,
  "skins": [
    { "name": "Rookie", "price": 0, "locked": false, "accessory": "none",
      "colors": { "body": "#3A7BD5", "skin": "#f1c27d", "hair": "#000000" } },
    { "name": "Cap", "price": 200, "locked": true, "accessory": "cap",
      "colors": { "body": "#ff0000", "skin": "#f1c27d", "hair": "#000000" } },
    { "name": "King", "price": 900, "locked": true, "accessory": "crown",
      "colors": { "body": "#00ff00", "skin": "#f1c27d", "hair": "#000000" } }
  ],
  "chairs": [
    { "name": "Office", "price": 0, "locked": false, "design": "office",
      "colors": { "seat": "#303036", "frame": "#9aa0a6", "trim": "#1a1a1a" } },
    { "name": "Throne", "price": 2500, "locked": true, "design": "throne",
      "colors": { "seat": "#b71c1c", "frame": "#d4af37", "trim": "#fff8e1" } }
  ]
})";

TEST(CatalogueFileTest, ReadsEveryFieldOfAnEntry) {
    const CatalogueFile file = CatalogueFile::Parse(kSmall, "small.json");
    EXPECT_EQ(file.priceUnlock, 500);
    const auto& king = file.skins[2];
    EXPECT_EQ(king.name, "King");
    EXPECT_EQ(king.price, 900);
    EXPECT_TRUE(king.locked);
    EXPECT_EQ(king.look.accessory, Accessory::Crown);
    EXPECT_EQ(king.look.body, engine::Hex(0x00ff00));
    EXPECT_EQ(file.skins[0].look.body, engine::Hex(0x3a7bd5));  // either case of hex digits
    const auto& throne = file.chairs[1];
    EXPECT_EQ(throne.look.design, ChairDesign::Throne);
    // Frame and trim have different colours, so swapping the two fields while reading would show.
    EXPECT_EQ(throne.look.frame, engine::Hex(0xd4af37));
    EXPECT_EQ(throne.look.trim, engine::Hex(0xfff8e1));
}

TEST(CatalogueFileTest, BuildsTheCatalogueWithArtFromTheCallbacks) {
    const CatalogueFile file = CatalogueFile::Parse(kSmall, "small.json");
    std::vector<std::string> asked;
    // A generic lambda, so the same callback serves skins and chairs; it uses nothing of an entry
    // but its name, which both have.
    auto art = [&](const auto& entry) {
        asked.push_back(entry.name);
        content::EntryArt made;
        const std::string name = entry.name + " model";
        // The inner lambda captures `name` by value because it may run after this call has
        // returned, when a reference to the local string would dangle.
        made.model = engine::ObjectTemplate(
            name, [name]() -> engine::GameObject& { return engine::CreateGameObject(name); });
        made.sprite = engine::Sprite::Solid(entry.name, 1, 1, engine::colors::white);
        return made;
    };
    const auto data = file.BuildSkinData(art, art);

    // Each entry is asked for once, all skins before all chairs, both in file order.
    EXPECT_EQ(asked, (std::vector<std::string>{"Rookie", "Cap", "King", "Office", "Throne"}));
    EXPECT_EQ(data->priceUnlock, 500);
    ASSERT_EQ(data->ListCommonSkin.size(), 3u);
    // Cap is checked rather than Rookie because its price of 200 and its lock cannot be mistaken
    // for values left at zero or false.
    const game::Skin& cap = data->ListCommonSkin[1];
    EXPECT_EQ(cap.name, "Cap");
    EXPECT_EQ(cap.priceUnlock, 200);
    EXPECT_TRUE(cap.isLock);
    // The file has no field for this: an entry is never marked current by building the catalogue.
    EXPECT_FALSE(cap.isCurrent);
    EXPECT_EQ(cap.model.name(), "Cap model");
    // The callback leaves the animated model unset, and it must stay empty rather than fall back
    // to the plain model.
    EXPECT_FALSE(cap.animatedModel);
    EXPECT_EQ(cap.sprite->name, "Cap");
    ASSERT_EQ(data->ListCommonChair.size(), 2u);
    EXPECT_FALSE(data->ListCommonChair[0].isLock);
    EXPECT_EQ(data->ListCommonChair[1].model.name(), "Throne model");

    // Without callbacks the catalogue is still built, with empty models and null sprites, so code
    // using it this way has to expect both.
    const auto bare = file.BuildSkinData();
    EXPECT_FALSE(bare->ListCommonSkin[0].model);
    EXPECT_EQ(bare->ListCommonSkin[0].sprite, nullptr);
}

TEST(CatalogueFileTest, AMissingFileIsNamed) {
    try {
        CatalogueFile::Load("/nowhere/catalogue.json");
        FAIL() << "loaded a file that does not exist";
    } catch (const CatalogueError& error) {
        // Both sides are C strings, so EXPECT_STREQ is needed to compare the characters; EXPECT_EQ
        // would compare the pointers.
        EXPECT_STREQ(error.what(), "/nowhere/catalogue.json: the catalogue file does not exist");
    }
}

TEST(CatalogueFileTest, ListsUpToTheLimitLoad) {
    Json document = Json::parse(kSmall);
    for (const char* list : {"skins", "chairs"}) {
        Json& entries = document[list];
        while (entries.size() < static_cast<std::size_t>(CatalogueFile::kMaxEntries)) {
            Json more = entries[1];
            // Names must differ within a list, so each copy takes the current size as its number:
            // "Entry 3" to "Entry 99" for skins, "Entry 2" to "Entry 99" for chairs. The two lists
            // may share names.
            more["name"] = "Entry " + std::to_string(entries.size());
            entries.push_back(more);
        }
    }
    const CatalogueFile file = CatalogueFile::Parse(document.dump(), "long.json");
    // Written as a number and not as kMaxEntries, so a change of the limit fails here and has to
    // be made on purpose, along with the cases of 101 entries.
    EXPECT_EQ(file.skins.size(), 100u);
    EXPECT_EQ(file.chairs.size(), 100u);
}

// A broken copy of kSmall and the message it must give.
struct BrokenCase {
    const char* name;
    // Edits the document in place through the reference, and may even replace all of it, as
    // NotAnObject does.
    std::function<void(Json&)> breakIt;
    // The whole message, including the name "test.json" that the test passes to Parse.
    std::string message;
};

class BrokenCatalogue : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogue, NamesTheFileTheEntryAndTheField) {
    // Parsed afresh for each case, so one case's damage cannot reach the next.
    Json document = Json::parse(kSmall);
    GetParam().breakIt(document);
    // Some faults cannot be held in a document, only written in the text.
    std::string text = document.dump();
    // The quotes belong to the match: all six characters give way to the bare 1e999, so the parser
    // meets a number and not text. Setting an infinite double in the document would not do, since
    // dump writes that as null.
    if (auto huge = text.find("\"HUGE\""); huge != std::string::npos)
        text.replace(huge, 6, "1e999");
    try {
        CatalogueFile::Parse(text, "test.json");
        FAIL() << "accepted a broken catalogue";
    } catch (const CatalogueError& error) {
        // `message` is a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

// Returns a reference so that a case can assign to or erase from the entry itself; a copy would
// leave the document as it was. Brackets on an object add a key that is not there, which is how
// MisspeltEntryField brings in "prise".
Json& Skin(Json& d, int i) {
    return d["skins"][i];
}
Json& Chair(Json& d, int i) {
    return d["chairs"][i];
}

// In the order the message lists them. A new accessory has to be added here in its place, or
// UnknownAccessory fails.
const char* const kAccessories = "none, cap, crown, headphones, halo, horns, bow, glasses, helmet";

// An entry is named by its index, and by its name as well once that is usable: NoName expects
// skins[1] alone, RepeatedName expects skins[2] "Cap". HugePrice uses 3000000000, which fits an
// unsigned 32-bit number but not a signed one, whose largest value is 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCatalogue,
    testing::Values(
        BrokenCase{"NotAnObject",
                   [](Json& d) {
                       d = Json::array({1, 2});
                   },
                   "test.json: must be a JSON object, but is [1,2] (array)"},
        BrokenCase{"NoPriceUnlock", [](Json& d) { d.erase("priceUnlock"); },
                   "test.json: \"priceUnlock\" is missing"},
        BrokenCase{"SkinsNotAList", [](Json& d) { d["skins"] = "many"; },
                   "test.json: \"skins\" must be a list, but is \"many\" (string)"},
        BrokenCase{"TooFewSkins", [](Json& d) { d["skins"].erase(2); },
                   "test.json: \"skins\" needs at least 3 skins, but has 2"},
        BrokenCase{"NoChairs", [](Json& d) { d["chairs"] = Json::array(); },
                   "test.json: \"chairs\" needs at least 1 chair, but has 0"},
        // Each entry costs its models and picture at start-up: a long list must not stall it.
        BrokenCase{"TooManySkins",
                   [](Json& d) {
                       // Goes one past the limit: 98 copies join the 3 skins of kSmall, "Skin 3"
                       // to "Skin 100". They get names of their own so that the count is the only
                       // fault.
                       while (d["skins"].size() < 101) {
                           // A copy, not a reference: renaming through a reference would change
                           // Cap itself.
                           Json more = Skin(d, 1);
                           more["name"] = "Skin " + std::to_string(d["skins"].size());
                           d["skins"].push_back(more);
                       }
                   },
                   "test.json: \"skins\" has 101 skins, but the shop holds at most 100"},
        BrokenCase{"TooManyChairs",
                   [](Json& d) {
                       // kSmall has 2 chairs, so 99 copies are added here, "Chair 2" to "Chair
                       // 100".
                       while (d["chairs"].size() < 101) {
                           Json more = Chair(d, 1);
                           more["name"] = "Chair " + std::to_string(d["chairs"].size());
                           d["chairs"].push_back(more);
                       }
                   },
                   "test.json: \"chairs\" has 101 chairs, but the shop holds at most 100"},
        BrokenCase{"EntryNotAnObject", [](Json& d) { Skin(d, 1) = 7; },
                   "test.json: skins[1] must be an object, but is 7 (number)"},
        BrokenCase{"NoName", [](Json& d) { Skin(d, 1).erase("name"); },
                   "test.json: skins[1]: \"name\" is missing"},
        BrokenCase{"EmptyName", [](Json& d) { Chair(d, 1)["name"] = ""; },
                   "test.json: chairs[1]: \"name\" must not be empty"},
        BrokenCase{"RepeatedName", [](Json& d) { Skin(d, 2)["name"] = "Cap"; },
                   "test.json: skins[2] \"Cap\": \"name\" repeats the name of an earlier skin"},
        BrokenCase{"NoPrice", [](Json& d) { Skin(d, 1).erase("price"); },
                   "test.json: skins[1] \"Cap\": \"price\" is missing"},
        BrokenCase{"PriceAsText", [](Json& d) { Skin(d, 1)["price"] = "200"; },
                   "test.json: skins[1] \"Cap\": \"price\" must be a whole number of gold, but "
                   "is \"200\" (string)"},
        BrokenCase{"FractionalPrice", [](Json& d) { Chair(d, 1)["price"] = 2.5; },
                   "test.json: chairs[1] \"Throne\": \"price\" must be a whole number of gold, "
                   "but is 2.5 (number)"},
        BrokenCase{"NegativePrice", [](Json& d) { Skin(d, 2)["price"] = -5; },
                   "test.json: skins[2] \"King\": \"price\" is negative (-5); it must be 0 or "
                   "more gold"},
        BrokenCase{"HugePrice", [](Json& d) { Skin(d, 2)["price"] = 3000000000u; },
                   "test.json: skins[2] \"King\": \"price\" is 3000000000, above the largest "
                   "allowed (2147483647)"},
        BrokenCase{"LockedAsNumber", [](Json& d) { Chair(d, 1)["locked"] = 1; },
                   "test.json: chairs[1] \"Throne\": \"locked\" must be true or false, but is 1 "
                   "(number)"},
        BrokenCase{"FirstSkinPriced", [](Json& d) { Skin(d, 0)["price"] = 10; },
                   "test.json: skins[0] \"Rookie\": the first skin is the default one and must "
                   "be free and unlocked (\"price\" 0 and \"locked\" false)"},
        BrokenCase{"FirstChairLocked", [](Json& d) { Chair(d, 0)["locked"] = true; },
                   "test.json: chairs[0] \"Office\": the first chair is the default one and "
                   "must be free and unlocked (\"price\" 0 and \"locked\" false)"},
        BrokenCase{"UnknownAccessory", [](Json& d) { Skin(d, 1)["accessory"] = "tiara"; },
                   std::string("test.json: skins[1] \"Cap\": \"accessory\" is \"tiara\" (string), "
                               "which is not one of: ") +
                       kAccessories},
        BrokenCase{"UnknownDesign", [](Json& d) { Chair(d, 1)["design"] = "sofa"; },
                   "test.json: chairs[1] \"Throne\": \"design\" is \"sofa\" (string), which is "
                   "not one of: office, gaming, stool, throne, armchair, director"},
        BrokenCase{"NoColours", [](Json& d) { Skin(d, 2).erase("colors"); },
                   "test.json: skins[2] \"King\": \"colors\" is missing"},
        BrokenCase{"MissingColour", [](Json& d) { Chair(d, 0)["colors"].erase("trim"); },
                   "test.json: chairs[0] \"Office\": \"colors.trim\" is missing"},
        BrokenCase{"ColourByName", [](Json& d) { Skin(d, 1)["colors"]["hair"] = "blue"; },
                   "test.json: skins[1] \"Cap\": \"colors.hair\" must be a colour written like "
                   "\"#3a7bd5\", but is \"blue\" (string)"},
        BrokenCase{"ShortColour", [](Json& d) { Skin(d, 1)["colors"]["body"] = "#fff"; },
                   "test.json: skins[1] \"Cap\": \"colors.body\" must be a colour written like "
                   "\"#3a7bd5\", but is \"#fff\" (string)"},
        BrokenCase{"ColourNotHex", [](Json& d) { Chair(d, 1)["colors"]["seat"] = "#12345g"; },
                   "test.json: chairs[1] \"Throne\": \"colors.seat\" must be a colour written "
                   "like \"#3a7bd5\", but is \"#12345g\" (string)"},
        BrokenCase{"MisspeltEntryField", [](Json& d) { Skin(d, 1)["prise"] = 100; },
                   "test.json: skins[1] \"Cap\": \"prise\" is not a field this entry uses (did "
                   "you mean \"price\"?)"},
        BrokenCase{"UnknownColour", [](Json& d) { Chair(d, 1)["colors"]["glow"] = "#ffffff"; },
                   "test.json: chairs[1] \"Throne\": \"colors.glow\" is not a field this entry "
                   "uses"},
        BrokenCase{"UnknownTopField", [](Json& d) { d["currency"] = "gold"; },
                   "test.json: \"currency\" is not a field this entry uses"},
        BrokenCase{"PriceTooLargeForADouble", [](Json& d) { Skin(d, 1)["price"] = "HUGE"; },
                   "test.json: [json.exception.out_of_range.406] number overflow parsing "
                   "'1e999'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueFileTest, TextThatIsNotJsonIsNamed) {
    try {
        CatalogueFile::Parse("{\"skins\": [", "cut.json");
        FAIL() << "parsed half a file";
    } catch (const CatalogueError& error) {
        // Only the start is compared, because what follows the bracket comes from the text being
        // cut short and is not pinned here.
        EXPECT_EQ(std::string(error.what()).rfind("cut.json: not valid JSON (", 0), 0u)
            << error.what();
    }
}

}  // namespace
