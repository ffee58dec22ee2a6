#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of an input script. Times are game seconds at 60 frames per second; points are
// pixels on the 720x1280 reference screen with the origin at the top left.
struct ScriptAction {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Press,
        Move,
        Release,
        Drag,
        Type,
        Background,
        Foreground,
        TimeScale,
        Screenshot,
        ExpectActive,
        ExpectInactive,
        ExpectText,
        ExpectStore,
        ExpectScene
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string name;  // element, file, store key, scene
    std::string text;  // typed or expected text, expected store value
    double seconds = 0;
    int frames = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float scale = 1;
};

struct Script {
    std::vector<ScriptAction> actions;
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error;  // names the line, when script is empty
};

ScriptParse ParseScript(const std::string& text);
ScriptParse LoadScript(const std::filesystem::path& file);

}  // namespace app
