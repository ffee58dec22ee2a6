#pragma once

#include <functional>
#include <string>

namespace engine {

class Trace;

// The game's debug log: switched on in development runs only. Every line is traced, shown or not.
class DebugLog {
public:
    explicit DebugLog(Trace& trace) : trace_(trace) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // Where shown lines go; stderr unless replaced.
    void SetOutput(std::function<void(const std::string&)> output) { output_ = std::move(output); }

    void Log(const std::string& text);

private:
    Trace& trace_;
    bool enabled_ = false;
    std::function<void(const std::string&)> output_;
};

}  // namespace engine
