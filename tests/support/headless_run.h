#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless_runner.h"
#include "support/temp_folder.h"

namespace testing_support {

// Whole runs of `swivel --headless`, read back from their trace files. The runs of one test share
// a data folder, as one player's launches do.
class HeadlessRunTest : public testing::Test {
protected:
    using Json = nlohmann::json;

    // Plays the run with this test's data folder and trace file and returns its exit code; the
    // run's trace replaces `trace`.
    int Run(app::Options options) {
        options.headless = true;
        options.dataDir = folder / "saves";
        options.traceFile = folder / "trace.jsonl";
        const int code = app::RunHeadless(options);
        trace.clear();
        std::ifstream in(*options.traceFile);
        for (std::string line; std::getline(in, line);)
            trace.push_back(Json::parse(line));
        return code;
    }

    std::vector<Json> Named(const std::string& ev) const {
        std::vector<Json> found;
        for (const Json& line : trace) {
            if (line["ev"] == ev)
                found.push_back(line);
        }
        return found;
    }
    // Index of the first trace line with these fields, or the trace's length.
    size_t IndexOf(const Json& fields) const {
        for (size_t i = 0; i < trace.size(); ++i) {
            bool matches = true;
            for (const auto& [key, value] : fields.items())
                matches = matches && trace[i].contains(key) && trace[i][key] == value;
            if (matches)
                return i;
        }
        return trace.size();
    }

    static std::filesystem::path Scripts() {
        return std::filesystem::path(SWIVEL_ASSET_DIR).parent_path() / "docs" / "scripts";
    }

    const TempFolder temp{"runs"};
    const std::filesystem::path folder = temp.path();
    std::vector<Json> trace;
};

}  // namespace testing_support
