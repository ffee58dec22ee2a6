#include "platform/system/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& override) {
    std::filesystem::path folder;
    if (override) {
        folder = *override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = std::filesystem::path(xdg) / "swivel";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share" / "swivel";
    } else {
        std::fprintf(stderr, "swivel: no HOME or XDG_DATA_HOME; progress will not be saved\n");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "swivel: cannot create data folder %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return std::nullopt;
    }
    return folder;
}

}  // namespace engine
