/*
 * Picks the save folder, creates it if needed and checks that it can be used. FindDataFolder takes
 * the first source that applies, then passes the folder to DataFolderProblem, whose text is empty
 * on success. ResolveDataFolder wraps this for callers that only need the folder, turning the
 * problem into a message on stderr.
 */
#include "platform/system/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {

std::string DataFolderProblem(const std::filesystem::path& folder) {
    const std::string named = "the data folder " + folder.string();
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (error)
        return "cannot reach " + named + " (" + error.message() + ")";
    if (!std::filesystem::is_directory(status))
        return named + " is not a folder";
    // On a folder, X_OK is the right to reach the files inside it; reading alone would only list
    // their names.
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        return "cannot use " + named + " (" + std::strerror(errno) + ")";
    return "";
}

DataFolder FindDataFolder(const std::optional<std::filesystem::path>& override) {
    std::filesystem::path folder;
    if (override) {
        // An override is final: if it cannot be used, the result is a problem, not a fallback to
        // the environment.
        folder = *override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = std::filesystem::path(xdg) / "swivel";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share" / "swivel";
    } else {
        return {std::nullopt, "there is no HOME or XDG_DATA_HOME for a data folder"};
    }
    std::error_code error;
    // `error` is read after exists() has set it, so a folder that cannot be examined is not
    // created but reported below.
    if (!std::filesystem::exists(folder, error) && !error)
        std::filesystem::create_directories(folder, error);
    if (error) {
        return {std::nullopt,
                "cannot create the data folder " + folder.string() + " (" + error.message() + ")"};
    }
    if (std::string problem = DataFolderProblem(folder); !problem.empty())
        return {std::nullopt, problem};
    return {folder, ""};
}

std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& override) {
    DataFolder found = FindDataFolder(override);
    if (!found.folder)
        std::fprintf(stderr, "swivel: %s; progress will not be saved\n", found.problem.c_str());
    return found.folder;
}

}  // namespace engine
