#include "platform/store/sqlite_move_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

enum class Moved { Yes, Taken, Failed };

// A rename that never replaces an existing file, so no kept copy is ever lost.
Moved RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Moved::Yes;
    if (errno == EEXIST)
        return Moved::Taken;
    if (errno != EINVAL && errno != ENOSYS)
        return Moved::Failed;
#endif
    // Filesystems without the flag: a hard link refuses an existing name just the same.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return Moved::Yes;
    }
    if (errno == EEXIST)
        return Moved::Taken;
    // Nor hard links (the browser's files): a look first, then a plain rename.
    std::error_code error;
    if (std::filesystem::exists(to, error) || error)
        return error ? Moved::Failed : Moved::Taken;
    std::filesystem::rename(from, to, error);
    return error ? Moved::Failed : Moved::Yes;
}
}  // namespace

std::optional<std::filesystem::path> MoveSqliteFileAside(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    const std::string stem = file.string() + ".corrupt-" + TimeStamp();
    constexpr int kMostTries = 1000;
    for (int n = 1; n <= kMostTries; ++n) {
        const std::filesystem::path aside = n == 1 ? stem : stem + "-" + std::to_string(n);
        const Moved moved = RenameNoReplace(file, aside);
        if (moved == Moved::Taken)
            continue;
        if (moved == Moved::Failed)
            return std::nullopt;
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            RenameNoReplace(side, sideAside);
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace engine
