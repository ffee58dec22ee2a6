#include "platform/store/sqlite_move_aside.h"

#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace {
std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
}  // namespace

std::optional<std::filesystem::path> MoveSqliteFileAside(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    std::filesystem::path aside = file;
    aside += ".corrupt-" + TimeStamp();
    std::filesystem::rename(file, aside, error);
    if (error)
        return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code ignored;
        std::filesystem::rename(side, sideAside, ignored);
    }
    return aside;
}

}  // namespace engine
