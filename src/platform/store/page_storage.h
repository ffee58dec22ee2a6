#pragma once

#include <functional>

namespace engine {

// The browser's data folder: the page's files live in memory under kFolder and are copied to
// IndexedDB, so that a reload or a closed tab finds them again.
namespace PageStorage {
inline constexpr const char* kFolder = "/swivel";

// Mounts kFolder on IndexedDB and loads what earlier visits saved, then runs `ready` (also when
// IndexedDB is not to be had: the game then plays without keeping its progress, and says so on
// the console).
void Load(std::function<void()> ready);
// Copies the folder to IndexedDB when SQLite changed a file since the last copy; one copy runs at
// a time and a request during it is done once it ends. A copy that fails is tried again every
// second until one lands, and the page says so.
void SaveIfChanged();
// Copies it whatever changed: the page is going out of sight and may not come back.
void SaveNow();
}  // namespace PageStorage

}  // namespace engine
