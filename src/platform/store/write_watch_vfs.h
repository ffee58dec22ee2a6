#pragma once

#include <cstdint>

namespace engine {

// A SQLite VFS that hands every call to the one it wraps and counts the calls that change a
// file (writes, truncations, deletions). The browser keeps its SQLite files in memory and copies
// them to IndexedDB when this count moves, so a save follows each write batch and no other frame.
namespace WriteWatch {
inline constexpr const char* kVfsName = "swivel-write-watch";

// Registers the VFS over SQLite's default one, once; `asDefault` makes new connections use it.
// Returns false when SQLite has no VFS to wrap or refuses the registration.
bool Install(bool asDefault);
// File changes through the VFS since the process started.
std::uint64_t changes();
}  // namespace WriteWatch

}  // namespace engine
