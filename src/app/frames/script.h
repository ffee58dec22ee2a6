#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace app {

class LineParser;
struct ScriptVerb;

// One line of an input script. Times are game seconds at 60 frames per second; points are
// pixels on the 720x1280 reference screen with the origin at the top left, except those of
// `input` lines: screen pixels with the origin at the bottom left, exactly as a recording took
// them.
struct ScriptAction {
    const ScriptVerb* verb = nullptr;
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

// What a script's actions act on as they run: the World, and what the runner steps and draws.
class ScriptPlayer {
public:
    virtual engine::World& world() = 0;
    // Runs `count` frames of `dt` seconds each, fewer when the run is asked to stop.
    virtual void Frames(int count, double dt) = 0;
    // Writes a PNG of the last frame drawn; false when this run draws nothing. Throws
    // std::runtime_error naming the file when it cannot be written.
    virtual bool SaveScreenshot(const std::string& file) = 0;

protected:
    ~ScriptPlayer() = default;
};

// One verb of the script language, one row of its table: its words, what it does (the README's
// table is made of these), how its line is read, and what it does when it runs. A start line
// (`seed`, `set`) sets up the run before its first action and does not run.
struct ScriptVerb {
    std::string name;  // "wait", "input press"
    std::string args;  // its words after the verb, as the README shows them: "S"
    std::string help;
    std::function<void(LineParser&, ScriptStart&)> start;
    std::function<void(LineParser&, ScriptAction&)> read;
    // Returns what went wrong, or nothing when the line held.
    std::function<std::string(ScriptPlayer&, const ScriptAction&)> run;
};

// Every verb: the actions first, then the lines a recording is made of.
const std::vector<ScriptVerb>& ScriptVerbs();
// The README's table of them.
std::string ScriptVerbsMarkdown();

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
