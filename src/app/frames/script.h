#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// One line of an input script. Times are game seconds at 60 frames per second; points are
// pixels on the 720x1280 reference screen with the origin at the top left, except those of
// `input` lines: screen pixels with the origin at the bottom left, exactly as a recording took
// them.
struct ScriptAction {
    enum class Kind {
        Wait,
        Frames,
        // Runs frames until the UI element is active, for at most `seconds`.
        WaitFor,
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
        ExpectScene,
        // Input for the next frame, queued as a window queues it; no frame runs.
        InputPress,
        InputMove,
        InputRelease,
        InputCancel,
        InputText,
        InputKey,
        InputBackground,
        InputForeground,
        InputScreen
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string name;  // element, file, store key, scene
    std::string text;  // typed or expected text, expected store value
    double seconds = 0;
    int frames = 0;
    // The length of each frame of a `frames` line.
    double frameSeconds = 1.0 / 60.0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float scale = 1;
    int width = 0, height = 0;  // screen size in pixels
};

// What a script asks of the run before its first frame: the lines a recording starts with.
struct ScriptStart {
    std::optional<std::uint64_t> seed;
    std::optional<std::string> scene;
    bool developmentRun = false;
    // The run starts from an empty store in memory and saves nothing.
    bool freshStore = false;
    // Full-screen ads stay up until a press closes them, as in a window.
    bool adsClosedByViewer = false;
    std::vector<std::pair<std::string, int>> setInts;
    std::vector<std::pair<std::string, std::string>> setStrings;
};

struct Script {
    ScriptStart start;
    std::vector<ScriptAction> actions;
};

// Key names of the `input key` line, as TextInput numbers them.
const std::vector<std::string>& EditingKeyNames();
// A string as the `input text` and `set-str` lines write it: JSON, with no '#' to read as a
// comment.
std::string QuotedText(const std::string& text);

struct ScriptParse {
    std::optional<Script> script;
    std::string error;  // names the line, when script is empty
};

ScriptParse ParseScript(const std::string& text);
ScriptParse LoadScript(const std::filesystem::path& file);

}  // namespace app
