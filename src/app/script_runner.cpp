#include "app/script_runner.h"

#include "app/stop_signals.h"
#include "platform/system/printable.h"

namespace app {

std::string ScriptRunner::Run(const Script& script) {
    for (const ScriptAction& action : script.actions) {
        if (StopRequested())
            return "";
        std::string failure = action.verb->run(*this, action);
        // A line a stop cut short is not judged.
        if (StopRequested())
            return "";
        // Names and texts come from the script and the screen: keep control bytes off the
        // terminal.
        if (!failure.empty())
            return "line " + std::to_string(action.line) + ": " + engine::Printable(failure, 1000);
    }
    return "";
}

void ScriptRunner::Frames(int count, double dt) {
    for (int i = 0; i < count && !StopRequested(); ++i) {
        if (step_) {
            step_(dt);
        } else {
            world_.Frame(dt);
        }
    }
}

bool ScriptRunner::SaveScreenshot(const std::string& file) {
    if (!screenshot_)
        return false;
    screenshot_(file);
    return true;
}

}  // namespace app
