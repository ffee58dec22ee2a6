/*
 * Reads the stored analytics events and prints them as a table with totals. RunAnalyticsReport
 * reads the options, picks the folder, then checks folder, file and contents in that order, so
 * each later step can count on the earlier ones. A store that is absent or empty is a normal
 * result and goes to `out` with code 0, while one that cannot be read goes to `err` with code 1.
 * PrintEvents runs only once there is at least one event.
 */
#include "app/analytics_report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "app/frames/flag_table.h"
#include "platform/sdk/analytics_event_file.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/data_folder.h"

namespace app {

namespace {
using engine::AnalyticsEvent;

// ISO 8601 in UTC, to the millisecond.
std::string FormatTime(AnalyticsEvent::Time time) {
    // Floor rounds towards the past, so the remainder is 0 to 999 even before 1970: 1500 ms splits
    // into second 1 and 500 ms, and -1 ms into second -1 and 999 ms. Plain truncation would give a
    // negative remainder there.
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    const auto millis = static_cast<int>((time - whole).count());
    const std::time_t seconds = AnalyticsEvent::Clock::to_time_t(whole);
    std::tm utc{};
    // gmtime_r returns null when the year does not fit its field; the raw count is printed then,
    // so the event still gets its line.
    if (!gmtime_r(&seconds, &utc))
        return std::to_string(time.time_since_epoch().count()) + " ms";
    char text[48];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // strftime's length leaves out the terminator, so the milliseconds overwrite it and carry on
    // in the same buffer.
    std::snprintf(text + length, sizeof text - length, ".%03dZ", millis);
    return text;
}

void PrintEvents(const std::vector<AnalyticsEvent>& events, const std::filesystem::path& file,
                 std::ostream& out) {
    // The first pass gathers what the printing needs: the longest name sets the column width, the
    // map yields the totals in name order, and the set counts a session once however many events
    // it has.
    size_t nameWidth = 0;
    std::map<std::string, int> counts;
    std::set<std::string> sessions;
    for (const AnalyticsEvent& event : events) {
        nameWidth = std::max(nameWidth, event.name.size());
        ++counts[event.name];
        sessions.insert(event.session);
    }
    out << "Analytics events in " << file.string() << ", newest last:\n";
    for (const AnalyticsEvent& event : events) {
        out << FormatTime(event.time) << "  " << event.session << "  ";
        // The name is padded only when a parameter follows, so other lines have no trailing
        // spaces. setw lasts for one output, so it is set again for each name.
        if (event.parameter) {
            out << std::left << std::setw(static_cast<int>(nameWidth)) << event.name << "  "
                << event.parameter->name << '=' << event.parameter->value;
        } else {
            out << event.name;
        }
        out << '\n';
    }
    out << '\n'
        << events.size() << (events.size() == 1 ? " event" : " events") << " from "
        << sessions.size() << (sessions.size() == 1 ? " session" : " sessions") << "; per name:\n";
    for (const auto& [name, count] : counts) {
        out << "  " << std::left << std::setw(static_cast<int>(nameWidth)) << name << "  " << count
            << '\n';
    }
}
}  // namespace

namespace {
struct ReportOptions {
    std::optional<std::filesystem::path> dataDir;
    bool help = false;
};

const std::vector<Flag<ReportOptions>>& ReportFlags() {
    static const std::vector<Flag<ReportOptions>> flags{
        {"--data-dir", "DIR", "read the events kept in this folder",
         [](const std::string& text, ReportOptions& o) {
             // An empty folder name is refused, so a dataDir that is set is never an empty path.
             if (text.empty())
                 return false;
             o.dataDir = text;
             return true;
         },
         "--data-dir needs a folder"},
        {"--help", "", "show this text",
         [](const std::string&, ReportOptions& o) {
             o.help = true;
             return true;
         },
         "", "-h"},
    };
    return flags;
}
}  // namespace

std::string AnalyticsReportUsage() {
    return FlagUsage("swivel analytics", ReportFlags());
}

int RunAnalyticsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ReportOptions options;
    // Mistakes are dealt with before help and before any folder is looked at.
    if (std::optional<std::string> mistake = ReadFlags(ReportFlags(), args, options)) {
        err << "swivel analytics: " << *mistake << "; see swivel analytics --help\n";
        return 2;
    }
    if (options.help) {
        out << AnalyticsReportUsage() << "\n\n" << FlagHelp(ReportFlags());
        return 0;
    }
    const std::optional<std::filesystem::path>& dataDir = options.dataDir;
    // An explicit folder is only looked at, never created.
    std::optional<std::filesystem::path> folder = dataDir ? dataDir : engine::ResolveDataFolder({});
    if (!folder) {
        out << "No analytics events yet: there is no data folder.\n";
        return 0;
    }
    std::error_code error;
    // A folder counts as absent only when the check itself succeeded. If it could not be examined,
    // `error` is set and control goes on to DataFolderProblem instead of claiming there is nothing
    // there.
    if (dataDir && !std::filesystem::exists(*dataDir, error) && !error) {
        out << "No analytics events yet: there is no data folder " << dataDir->string() << ".\n";
        return 0;
    }
    if (std::string problem = engine::DataFolderProblem(*folder); !problem.empty()) {
        err << "swivel analytics: " << problem << '\n';
        return 1;
    }
    const std::filesystem::path file = *folder / engine::AnalyticsSdk::kFileName;
    // exists clears `error` when it gets an answer, so nothing is left over from the folder check.
    // A failure here skips this branch and is reported by the next one.
    if (!std::filesystem::exists(file, error) && !error) {
        out << "No analytics events yet: " << file.string() << " does not exist.\n";
        return 0;
    }
    // The test of `error` comes first so that is_regular_file cannot overwrite the failure from
    // exists before its message is printed.
    if (error || !std::filesystem::is_regular_file(file, error)) {
        err << "swivel analytics: cannot read the analytics store " << file.string() << ": "
            << (error ? error.message() : "it is not a file") << '\n';
        return 1;
    }
    engine::AnalyticsEventFile store(file, engine::AnalyticsEventFile::Mode::ReadOnly);
    std::optional<std::vector<AnalyticsEvent>> events = store.ReadAll();
    // No value means the read failed and problem() says why; an empty vector means the file was
    // read and holds no events, which is not an error.
    if (!events) {
        err << "swivel analytics: " << store.problem() << '\n';
        return 1;
    }
    if (events->empty()) {
        out << "No analytics events yet in " << file.string() << ".\n";
        return 0;
    }
    PrintEvents(*events, file, out);
    return 0;
}

}  // namespace app
