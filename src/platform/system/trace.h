#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/output_file.h"

namespace engine {

using Json = nlohmann::ordered_json;

// JSON-lines record of what an outside test needs to see. Each line carries the frame "f" and
// game time "t" of the moment, the wall time "rt" since the process started (so start-up and
// frame pacing can be read from it), the event name "ev" and the event's fields.
class Trace {
public:
    struct Clock {
        std::function<std::uint64_t()> frame;
        std::function<double()> gameTime;
    };

    // Throws OutputError naming the file when it cannot be opened.
    void OpenFile(const std::filesystem::path& path);
    // Keeps every event in memory too, for tests.
    void KeepInMemory(bool keep) { keepInMemory_ = keep; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    bool active() const { return file_.open() || keepInMemory_; }
    void Emit(std::string_view event, Json fields = Json::object());
    // Closes the file. Throws OutputError with the first write that failed, then or during the
    // run (a run goes on after one; its end reports it).
    void Close();

    const std::vector<Json>& events() const { return events_; }
    std::vector<Json> EventsNamed(std::string_view event) const;

private:
    Clock clock_;
    OutputFile file_;
    bool keepInMemory_ = false;
    std::vector<Json> events_;
};

}  // namespace engine
