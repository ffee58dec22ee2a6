#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The per-user folder for saves: the override when given, else $XDG_DATA_HOME/swivel,
// else ~/.local/share/swivel. Created when missing.
struct DataFolder {
    std::optional<std::filesystem::path> folder;
    // Why there is no folder: a sentence naming it and what is wrong.
    std::string problem;
};
DataFolder FindDataFolder(const std::optional<std::filesystem::path>& override);

// The same, saying the problem on stderr and giving no folder.
std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& override);

// Empty when the folder exists and we may list, read and write it; otherwise what is wrong.
std::string DataFolderProblem(const std::filesystem::path& folder);

}  // namespace engine
