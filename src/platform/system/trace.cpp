/*
 * Builds one JSON object per event and sends it to the file, to memory or to both, so OpenFile or
 * KeepInMemory must come before the first event that is to be recorded.
 */
#include "platform/system/trace.h"

#include "platform/system/process_clock.h"

namespace engine {

void Trace::OpenFile(const std::filesystem::path& path) {
    file_ = OutputFile(path, "the trace file", OutputFile::Mode::Streamed);
}

void Trace::Emit(std::string_view event, Json fields) {
    if (!active())
        return;
    Json line = Json::object();
    line["f"] = clock_.frame ? clock_.frame() : 0;
    line["t"] = clock_.gameTime ? clock_.gameTime() : 0.0;
    line["rt"] = SecondsSinceProcessStart();
    line["ev"] = event;
    // A field named like one of the four keys above replaces that value.
    for (auto& [key, value] : fields.items())
        line[key] = std::move(value);
    // Each line reaches the file at once, so a killed run leaves a whole trace behind.
    if (file_.open()) {
        file_.Write(line.dump() + '\n');
        file_.Flush();
    }
    if (keepInMemory_)
        events_.push_back(std::move(line));
}

void Trace::Close() {
    file_.Close();
}

std::vector<Json> Trace::EventsNamed(std::string_view event) const {
    std::vector<Json> found;
    for (const auto& e : events_) {
        // The const lookup needs the key to exist; Emit puts "ev" in each line.
        if (e["ev"] == event)
            found.push_back(e);
    }
    return found;
}

}  // namespace engine
