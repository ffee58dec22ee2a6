#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Renames an unreadable SQLite file, with its -wal and -shm companions, to
// `<name>.corrupt-<local time>` (with `-2`, `-3`, ... after it when that name is taken) so a
// fresh one can take its place and the old one can still be looked at; no earlier kept copy is
// ever replaced. Returns the new name, or nothing when there was no file or it could not be moved.
std::optional<std::filesystem::path> MoveSqliteFileAside(const std::filesystem::path& file);

}  // namespace engine
