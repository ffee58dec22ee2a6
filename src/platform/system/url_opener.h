#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class DebugLog;
class Trace;

// Opens web and mail addresses with the system opener. Only http, https and mailto addresses
// are accepted; the opener is started directly (no shell), so an address cannot become a command.
class UrlOpener {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    UrlOpener(Trace& trace, DebugLog& log) : trace_(trace), log_(log) {}

    static bool IsAllowed(std::string_view url);
    // Starts `xdg-open URL` as a child process; in the browser, opens the address in a new tab.
    static bool LaunchSystemOpener(const std::string& url);

    // Headless runs and tests replace the launcher so nothing outside starts.
    void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    bool Open(const std::string& url);

private:
    Trace& trace_;
    DebugLog& log_;
    Launcher launcher_ = LaunchSystemOpener;
};

}  // namespace engine
