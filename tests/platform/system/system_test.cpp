/*
 * Tests the services a run leans on outside the game: opening addresses, random numbers, the data
 * folder and the trace file. Most tests call the service directly and work in temporary folders;
 * the OpenURL test goes through a whole world with its launcher replaced. Some tests change PATH,
 * HOME or XDG_DATA_HOME for the whole process, so they depend on the order in which these are set
 * and put back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/system/data_folder.h"
#include "platform/system/random_source.h"
#include "platform/system/trace.h"
#include "platform/system/url_opener.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

TEST(UrlOpenerTest, AcceptsOnlyWebAndMailAddressesAndLocalWebPages) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://example.org/terms", true},
                          Case{"http://example.org", true},
                          Case{"mailto:help@example.org", true},
                          Case{"HTTPS://EXAMPLE.ORG", true},
                          Case{"file:///home/ana/swivel/docs/privacy.html", true},
                          Case{"FILE:///srv/My%20Games/terms.HTM", true},
                          Case{"file:///etc/passwd", false},
                          Case{"file:///tmp/run.sh", false},
                          Case{"file:///tmp/page.html.sh", false},
                          Case{"file://server/share/page.html", false},
                          Case{"file:///tmp/page.html?x=1", false},
                          Case{"file:///tmp/a%0A.html", false},
                          Case{"file:///tmp/a%.html", false},
                          Case{"file:///tmp/a b.html", false},
                          Case{"javascript:alert(1)", false},
                          Case{"-oProxyCommand=evil", false},
                          Case{"https://a b", false},
                          Case{"https://a\nb", false},
                          Case{"", false},
                          Case{"ftp://x", false}}) {
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
    }
}

// The slashes stay, the space becomes %20, the percent sign itself %25, and ü its two UTF-8 bytes,
// %C3%BC. The result must pass IsAllowed, or the opener would refuse addresses it built itself.
TEST(UrlOpenerTest, AFileAddressEscapesWhatAnAddressCannotHoldAndIsAccepted) {
    const std::string address = UrlOpener::FileAddress("/srv/My Games/50%/über.html");
    EXPECT_EQ(address, "file:///srv/My%20Games/50%25/%C3%BCber.html");
    EXPECT_TRUE(UrlOpener::IsAllowed(address));
    EXPECT_EQ(UrlOpener::ShippedPageAddress("/srv/docs/terms.html"), "file:///srv/docs/terms.html");
}

// The system opener gets the address as its one argument: no shell reads it on the way.
TEST(UrlOpenerTest, TheSystemOpenerGetsTheAddressAsOneArgumentAndNoShellRunsIt) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder temp{"opener"};
    const fs::path& bin = temp.path();
    const fs::path seen = bin / "seen.txt", planted = bin / "planted";
    // This script takes the place of xdg-open. printf repeats its format for each argument, so one
    // argument u is recorded as "1|u|". It writes to a .part file and renames it, so the wait
    // below never finds a half-written answer.
    std::ofstream(bin / "xdg-open")
        << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << seen.string() << ".part' && mv '"
        << seen.string() << ".part' '" << seen.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The address holds no spaces, so it passes IsAllowed, but a shell that read it would run
    // touch and create the planted file.
    const std::string url = "https://example.org/a;touch${IFS}" + planted.string() + "$(touch" +
                            "${IFS}" + planted.string() + ")";
    ASSERT_TRUE(UrlOpener::IsAllowed(url));

    // Copied into a string before setenv, which may invalidate the pointer that getenv gave. The
    // temporary folder goes in front so its xdg-open is found first, and PATH is put back before
    // the assertion, which could leave the test early.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    const bool started = UrlOpener::LaunchSystemOpener(url);
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(started);
    // The script runs in a process of its own, so its file is what shows that it has finished; 500
    // waits of 10 ms allow it about five seconds.
    for (int i = 0; i < 500 && !fs::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(seen);
    std::string arguments((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(arguments, "1|" + url + "|");
    EXPECT_FALSE(fs::exists(planted));
}

class OpenUrlTest : public testing_support::WorldTest {};

TEST_F(OpenUrlTest, OpensThroughTheLauncherTracesAndRefusesTheRest) {
    std::vector<std::string> launched;
    // With the launcher replaced, the test starts no browser and can see exactly which addresses
    // get through.
    world->urls().SetLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://example.org"));
    EXPECT_FALSE(Application::OpenURL("file:///tmp/x"));
    // The refused address reaches neither the launcher nor the "url" events; it leaves a single
    // log line that names it.
    EXPECT_EQ(launched, (std::vector<std::string>{"https://example.org"}));
    ASSERT_EQ(world->trace().EventsNamed("url").size(), 1u);
    EXPECT_EQ(world->trace().EventsNamed("url")[0]["url"], "https://example.org");
    auto logs = world->trace().EventsNamed("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("file:///tmp/x"), std::string::npos);
}

// The upper bound is exclusive for whole numbers, so Range(0, 2) gives 0 or 1, but the float range
// may reach its upper end.
TEST(RandomSourceTest, RangesStayInsideTheirBoundsAndSeedsRepeat) {
    RandomSource a(7), b(7);
    // Without these two flags a source that gave 0 every time would pass the bounds check.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int n = a.Range(0, 2);
        EXPECT_EQ(n, b.Range(0, 2));
        EXPECT_TRUE(n == 0 || n == 1);
        sawLow |= n == 0;
        sawHigh |= n == 1;
        float f = a.Range(0.4f, 1.0f);
        // Drawn only to keep b in step with a; otherwise the next whole numbers would come from
        // different places in the sequence.
        b.Range(0.4f, 1.0f);
        EXPECT_GE(f, 0.4f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_NE(a.NewGuid(), a.NewGuid());
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(a.NewGuid().ToString().size(), 36u);
}

// Each step removes the source that came before it: first a given folder, then XDG_DATA_HOME, and
// once that is unset, HOME with .local/share. A given folder is used as it is, without "swivel"
// added, and is created when missing.
TEST(DataFolderTest, OverrideThenXdgThenHome) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder temp{"data"};
    const fs::path& base = temp.path();
    EXPECT_EQ(ResolveDataFolder(base / "given"), base / "given");
    EXPECT_TRUE(fs::is_directory(base / "given"));
    ::setenv("XDG_DATA_HOME", (base / "xdg").c_str(), 1);
    EXPECT_EQ(ResolveDataFolder(std::nullopt), base / "xdg" / "swivel");
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Copied before HOME changes, since setenv may invalidate the pointer from getenv.
    std::string savedHome = home ? home : "";
    ::setenv("HOME", (base / "home").c_str(), 1);
    EXPECT_EQ(ResolveDataFolder(std::nullopt), base / "home" / ".local" / "share" / "swivel");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(DataFolderTest, AFolderThatCannotBeUsedIsRefusedWithAReason) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder temp{"data-bad"};
    const fs::path& base = temp.path();
    fs::create_directories(base / "locked");
    std::ofstream(base / "file") << "x";
    EXPECT_EQ(FindDataFolder(base / "file").problem,
              "the data folder " + (base / "file").string() + " is not a folder");
    // Nothing can be created below a regular file, so no folder comes back.
    EXPECT_FALSE(FindDataFolder(base / "file" / "below").folder);
    fs::permissions(base / "locked", fs::perms::none);
    if (::geteuid() != 0) {  // permissions do not hold root back
        DataFolder locked = FindDataFolder(base / "locked");
        EXPECT_FALSE(locked.folder);
        EXPECT_NE(locked.problem.find("Permission denied"), std::string::npos) << locked.problem;
    }
    // Given back because a folder without permissions cannot be listed, which removing it
    // recursively needs.
    fs::permissions(base / "locked", fs::perms::owner_all);
}

// A run killed by a signal never reaches the trace's destructor: each line must already be on
// the file when Emit returns.
TEST(TraceTest, EachLineIsInTheFileAtOnce) {
    const testing_support::TempFolder temp{"trace"};
    const auto file = temp / "trace.jsonl";
    Trace trace;
    trace.OpenFile(file);
    trace.Emit("scene", {{"name", "MainScene"}});
    trace.Emit("end", {{"win", true}});
    // Read while the trace is still open, so nothing its destructor might write can help the test
    // pass.
    std::ifstream in(file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["ev"], "end");
}

// A trace that cannot be written stops nothing while the run goes on, but its close says so:
// the run then ends in failure rather than passing for one that left its trace.
TEST(TraceTest, AWriteThatFailedIsReportedWhenTheTraceCloses) {
    Trace trace;
    // Linux fails each write to /dev/full with "No space left on device", which acts out a full
    // disk.
    trace.OpenFile("/dev/full");
    trace.Emit("scene", {{"name", "MainScene"}});
    trace.Emit("end", {{"win", true}});
    // Both Emit calls stand outside the try: an exception from either would fail the test, since
    // only Close may report the failure.
    try {
        trace.Close();
        FAIL() << "a trace on a full disk passed for written";
    } catch (const engine::OutputError& error) {
        EXPECT_STREQ(error.what(),
                     "cannot write the trace file /dev/full (No space left on device)");
    }
}

}  // namespace
