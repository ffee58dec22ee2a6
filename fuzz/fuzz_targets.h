#pragma once

#include <string_view>

// What each fuzzer feeds arbitrary bytes. Each returns normally for any input the code handles
// (a clear error counts as handled) and aborts when an input breaks a promise of the code; a
// crash, a sanitizer report or an exception other than the content error is a fault too. The
// regression test replays tests/corpus through the same functions.
namespace fuzz {

void ScriptParser(std::string_view bytes);
void LevelFile(std::string_view bytes);
void CatalogueFile(std::string_view bytes);
// The text before the first line break is the saved "skin" record, the rest the "chair" one.
void SavedRecords(std::string_view bytes);
// The bytes are the settings file found at start-up.
void SettingsFile(std::string_view bytes);
// The bytes are assets/ads.json.
void AdsFile(std::string_view bytes);
// The bytes are text to show, laid out with the real fonts, wrapped and not, a caret midway.
void TextLayout(std::string_view bytes);

}  // namespace fuzz
