#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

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

    ~Trace();

    // Returns false (and leaves tracing off) when the file cannot be opened.
    bool OpenFile(const std::string& path);
    // Keeps every event in memory too, for tests.
    void KeepInMemory(bool keep) { keepInMemory_ = keep; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    bool active() const { return file_.is_open() || keepInMemory_; }
    void Emit(std::string_view event, Json fields = Json::object());
    void Flush();

    const std::vector<Json>& events() const { return events_; }
    std::vector<Json> EventsNamed(std::string_view event) const;

private:
    Clock clock_;
    std::ofstream file_;
    bool keepInMemory_ = false;
    std::vector<Json> events_;
};

}  // namespace engine
