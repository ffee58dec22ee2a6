/*
 * Builds one JSON object per event, stamps it with frame, game time and wall time, and sends it to
 * the trace file, the in-memory list or both. With neither switched on, Emit returns before doing
 * any work.
 */
#include "platform/system/trace.h"

#include "platform/system/process_clock.h"

namespace engine {

Trace::~Trace() {
    Flush();
}

bool Trace::OpenFile(const std::string& path) {
    file_.open(path, std::ios::out | std::ios::trunc);
    return file_.is_open();
}

void Trace::Emit(std::string_view event, Json fields) {
    if (!active())
        return;
    Json line = Json::object();
    line["f"] = clock_.frame ? clock_.frame() : 0;
    line["t"] = clock_.gameTime ? clock_.gameTime() : 0.0;
    line["rt"] = SecondsSinceProcessStart();
    line["ev"] = event;
    // Written after the stamps, so a field named "f", "t", "rt" or "ev" replaces the stamp of that
    // name.
    for (auto& [key, value] : fields.items())
        line[key] = std::move(value);
    // Each line reaches the file at once, so a killed run leaves a whole trace behind.
    if (file_.is_open())
        file_ << line.dump() << '\n' << std::flush;
    if (keepInMemory_)
        events_.push_back(std::move(line));
}

void Trace::Flush() {
    if (file_.is_open())
        file_.flush();
}

std::vector<Json> Trace::EventsNamed(std::string_view event) const {
    std::vector<Json> found;
    for (const auto& e : events_) {
        if (e["ev"] == event)
            found.push_back(e);
    }
    return found;
}

}  // namespace engine
