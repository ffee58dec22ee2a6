#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/analytics_report.h"
#include "app/app_icon_command.h"
#include "app/command_line.h"
#include "app/content_sheet_command.h"
#include "app/headless_runner.h"
#include "app/levels/levels_command.h"
#include "app/process_end.h"
#include "app/tools/sim_command.h"
#include "app/window_runner.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Big blocks (pictures, photographs read back, the GL driver's textures and buffers) get
    // pages of their own, handed back when freed. glibc's sliding threshold would move them into
    // the heap after the first is freed, and a freed middle of the heap is never handed back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "analytics") {
        return app::RunAnalyticsReport({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    if (!args.empty() && args.front() == "sim")
        return tools::RunSim({args.begin() + 1, args.end()}, std::cout, std::cerr,
                             isatty(STDERR_FILENO) != 0);
    if (!args.empty() && args.front() == "levels")
        return levels::RunLevels({args.begin() + 1, args.end()}, std::cout, std::cerr,
                                 isatty(STDERR_FILENO) != 0);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "swivel: %s; see swivel --help\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s\n", app::Usage().c_str());
        return 0;
    }
    if (parsed.options->version) {
        std::printf("%s\n", app::VersionLine().c_str());
        return 0;
    }
    if (parsed.options->contentSheet)
        return app::RunContentSheet(*parsed.options->contentSheet);
    if (parsed.options->appIcons)
        return app::RunAppIcons(*parsed.options->appIcons);
    parsed.options->processEndsAfterRun = app::kQuickExit;
    return app::EndProcess(parsed.options->headless ? app::RunHeadless(*parsed.options)
                                                    : app::RunWindowed(*parsed.options));
}
