#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The per-user folder for saves: the override when given, else $XDG_DATA_HOME/swivel,
// else ~/.local/share/swivel. Created when missing; empty when it cannot be.
std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& override);

}  // namespace engine
