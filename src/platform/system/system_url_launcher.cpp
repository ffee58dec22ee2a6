#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "platform/system/url_opener.h"

extern char** environ;

namespace engine {

bool UrlOpener::LaunchSystemOpener(const std::string& url) {
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // Reap the opener off the game thread so it never lingers as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::string UrlOpener::ShippedPageAddress(const std::filesystem::path& file) {
    return FileAddress(file);
}

}  // namespace engine
