#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class DebugLog;
class Trace;

// Opens web and mail addresses, and the game's own pages, with the system opener. Only http,
// https and mailto addresses and file addresses of web pages (.html, .htm) are accepted; the
// opener is started directly (no shell), so an address cannot become a command.
class UrlOpener {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    UrlOpener(Trace& trace, DebugLog& log) : trace_(trace), log_(log) {}

    static bool IsAllowed(std::string_view url);
    // Starts `xdg-open URL` as a child process; in the browser, opens the address in a new tab.
    static bool LaunchSystemOpener(const std::string& url);
    // The file address of a file, its path percent-encoded.
    static std::string FileAddress(const std::filesystem::path& file);
    // Where a page shipped with the game opens: its file address on the desktop; in the
    // browser, the page of that file name beside the game's own page.
    static std::string ShippedPageAddress(const std::filesystem::path& file);

    // Headless runs and tests replace the launcher so nothing outside starts.
    void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    bool Open(const std::string& url);

private:
    Trace& trace_;
    DebugLog& log_;
    Launcher launcher_ = LaunchSystemOpener;
};

}  // namespace engine
