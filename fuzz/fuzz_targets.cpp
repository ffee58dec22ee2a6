/*
 * Feeds raw bytes to the parsers, the saved-data code and the text layout, and checks what comes
 * back. Each target turns the bytes into the form its subject reads (a string, stored records or a
 * file in a private folder), runs it, and passes every expectation to Require, which ends the
 * process when one fails. Content errors are the one kind of exception caught, in LoadContent. The
 * folder, the fonts and the face outlive an input; worlds and stores are built anew for each.
 */
#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/frames/run_limits.h"
#include "app/frames/script.h"
#include "content/formats/ads_file.h"
#include "content/formats/catalogue_file.h"
#include "content/formats/level_file.h"
#include "economy/skin_mn.h"
#include "economy/user_data.h"
#include "game_base/store_keys.h"
#include "platform/engine.h"
#include "platform/render/font_face.h"
#include "platform/runtime/world.h"
#include "platform/store/settings_store.h"
#include "platform/system/graphemes.h"
#include "platform/system/utf8.h"

namespace fuzz {

namespace {
// Aborts instead of throwing, so a check that fails inside a LoadContent callback cannot be
// mistaken for an error of the loader.
void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

bool Printable(std::string_view text) {
    for (char c : text) {
        // Without the cast, a platform with signed char would see UTF-8 bytes such as 0xd9 as
        // negative and count them as control bytes. Bytes from 0x80 up pass.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

// Both ends are included; NaN and the infinities fail whatever the bounds.
bool Within(double value, double min, double max) {
    return std::isfinite(value) && value >= min && value <= max;
}

// Content errors must name the file they are about.
template <class Load>
void LoadContent(Load load, std::string_view file = "fuzz.json") {
    try {
        load();
    } catch (const content::ContentError& error) {
        // The message has to begin with the name, not merely contain it, so `file` must be exactly
        // the name or path the loader was given.
        Require(std::string_view(error.what()).starts_with(file), "a content error names the file");
    }
}

// A folder of this process's own for the targets that read files, emptied for each input.
std::filesystem::path FreshFolder() {
    // The process id keeps fuzzers running side by side out of each other's files.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("swivel-fuzz-" + std::to_string(getpid()));
    // Clearing first matters when an earlier input left files behind: they would change what this
    // input does, and a failure could not be replayed from its bytes alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller opens the file. Binary mode keeps line breaks as they came.
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Compares addresses, not contents: an equal copy, a null or a pointer to an element outside the
// list gives false.
template <class Entry>
bool EntryOf(const std::vector<Entry>& list, const Entry* entry) {
    for (const Entry& e : list) {
        if (&e == entry)
            return true;
    }
    return false;
}
}  // namespace

void ScriptParser(std::string_view bytes) {
    const app::ScriptParse parsed = app::ParseScript(std::string(bytes));
    // A parse yields either a script or a reason; the actions are examined only when there is a
    // script.
    if (!parsed.script) {
        Require(!parsed.error.empty(), "a refused script says why");
        Require(Printable(parsed.error), "a script error keeps control bytes off the terminal");
        return;
    }
    for (const app::ScriptAction& a : parsed.script->actions) {
        // The pointer is tested before its members, and a verb that has `start` set fails even if
        // it also has `run`.
        Require(a.verb && a.verb->run && !a.verb->start, "every action has a verb that runs");
        Require(Within(a.seconds, 0, app::kMaxRunSeconds), "seconds lie within the limits");
        Require(a.frames >= 0 && a.frames <= app::kMaxFrames, "frames lie within the limits");
        Require(Within(a.scale, 0, app::kMaxTimeScale), "a time scale lies within the limits");
        for (float point : {a.x1, a.y1, a.x2, a.y2})
            Require(Within(point, -app::kMaxCoordinate, app::kMaxCoordinate), "points are finite");
    }
}

void LevelFile(std::string_view bytes) {
    // The parsed level is dropped: returning, or throwing a content error that names the file, is
    // all that is asked.
    LoadContent([&] { content::ParseLevel(std::string(bytes), "fuzz.json"); });
}

void CatalogueFile(std::string_view bytes) {
    LoadContent([&] {
        const auto file = content::CatalogueFile::Parse(std::string(bytes), "fuzz.json");
        const auto data = file.BuildSkinData();
        Require(data->ListCommonSkin.size() >= content::CatalogueFile::kMinSkins,
                "a loaded catalogue has its skins");
    });
}

void SavedRecords(std::string_view bytes) {
    // Without a line break, find gives npos and the split falls at the end. "ab\ncd" splits at 2
    // into "ab" and "cd"; "ab" also splits at 2, and the clamp below turns 3 into 2, so the chair
    // record is empty rather than substr throwing.
    const std::size_t split = std::min(bytes.find('\n'), bytes.size());
    engine::World world;
    world.store().SetString(game::keys::skin, std::string(bytes.substr(0, split)));
    world.store().SetString(game::keys::chair,
                            std::string(bytes.substr(std::min(split + 1, bytes.size()))));
    auto data = std::make_shared<game::SkinData>();
    for (int i = 0; i < 4; ++i) {
        // Skin 0 and chairs 0 and 1 start unlocked; skins 1 to 3 and chairs 2 and 3 start locked.
        data->ListCommonSkin.emplace_back().isLock = i != 0;
        data->ListCommonChair.emplace_back().isLock = i > 1;
    }
    engine::GameObject& managers = engine::CreateGameObject("Managers");
    managers.AddComponent<game::UserData>();
    game::SkinMN& catalogue = managers.AddComponent<game::SkinMN>();
    catalogue.Data = data;
    // Both records and the data must be in place before this call, which is what puts the fuzzed
    // bytes to use.
    catalogue.EnsureLoaded();
    Require(EntryOf(data->ListCommonSkin, catalogue.currentSkin), "the current skin is an entry");
    Require(EntryOf(data->ListCommonChair, catalogue.currentChair),
            "the current chair is an entry");
    // Dereferencing is sound here because the check above has already refused a null current skin.
    catalogue.RemovePlayerSkin(*catalogue.currentSkin);
    for (int bot = 0; bot <= 3; ++bot) {
        Require(EntryOf(data->ListCommonSkin, &catalogue.GetRandomSkin(bot)), "bots wear entries");
        Require(EntryOf(data->ListCommonChair, &catalogue.GetRandomChairs()),
                "bots sit on entries");
    }
    catalogue.Save();
    // Asks only that the saved skin text parses, not that it equals the input, since arbitrary
    // bytes need not survive loading.
    Require(engine::FromJsonText<game::SkinDataSave>(world.store().GetString(game::keys::skin))
                .has_value(),
            "what is saved reads back");
}

void SettingsFile(std::string_view bytes) {
    const std::filesystem::path folder = FreshFolder();
    const std::filesystem::path file = folder / "settings.sqlite";
    WriteFile(file, bytes);
    {
        // The inner block ends the store's life before the folder is removed, so the file is not
        // deleted under an open store.
        engine::SettingsStore store(file, nullptr);
        for (const char* key : {"level", "gold", "skin", "chair", "mute"}) {
            // The values read are ignored: whatever the file holds under these keys, the reads
            // have to return.
            store.GetInt(key);
            store.GetString(key);
        }
        store.SetInt("gold", 5);
        // A store that is not persisting has nothing saved to compare, so the check applies only
        // when it is.
        Require(!store.persisting() || store.FindSaved("gold") == engine::SettingsStore::Value(5),
                "a saved write reads back");
    }
    std::filesystem::remove_all(folder);
}

void AdsFile(std::string_view bytes) {
    const std::filesystem::path folder = FreshFolder();
    const std::filesystem::path file = folder / "ads.json";
    WriteFile(file, bytes);
    // The loader gets a full path here, so errors must begin with that path instead of the default
    // name.
    LoadContent([&] { content::AdsFile::Load(file); }, file.string());
    std::filesystem::remove_all(folder);
}

void TextLayout(std::string_view bytes) {
    // The fonts are read once: DejaVu, then Devanagari and colour emoji, as a player's may be.
    static engine::FontSet fonts(
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         {"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
          "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}});
    // Declared after the fonts, so at exit it is destroyed before them.
    static engine::FontFace face(fonts, false, 24);
    const std::string text(bytes);
    const std::vector<std::size_t> starts =
        engine::utf8::GraphemeByteStarts(engine::utf8::CleanTyped(text));
    // Even empty input has to give one start. These offsets belong to the cleaned text, while the
    // layout below takes the raw bytes.
    Require(std::is_sorted(starts.begin(), starts.end()) && !starts.empty(),
            "clusters start in order and end with the text");
    for (bool wrap : {false, true}) {
        // Half the byte count may fall inside a character: the two bytes of "é" give 1.
        const int caret = static_cast<int>(text.size() / 2);
        const engine::TextBlock block = engine::LayoutText(
            text, face, 20, {0, 0, 90, 60}, engine::TextAlign::MiddleCenter, wrap, caret);
        Require(block.hasCaret, "a caret asked for is placed");
        Require(std::isfinite(block.caret.x) && std::isfinite(block.width), "places are numbers");
        for (const engine::PlacedGlyph& glyph : block.glyphs) {
            // For empty text no offset can pass, so its layout must hold no glyphs.
            Require(
                glyph.byteOffset >= 0 && static_cast<std::size_t>(glyph.byteOffset) < text.size(),
                "a glyph draws a character of the text");
            Require(std::isfinite(glyph.origin.x) && std::isfinite(glyph.origin.y),
                    "glyphs stand somewhere");
            // Zero width is accepted, as a blank glyph may have nothing to draw.
            Require(face.Render(glyph.font, glyph.glyph).width >= 0, "glyphs draw");
        }
    }
}

}  // namespace fuzz
