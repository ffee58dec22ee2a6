// The lines a recording is made of: the run's start, then the input each frame took.
#include <algorithm>

#include "app/frames/line_parser.h"
#include "app/frames/script.h"
#include "app/frames/script_verbs.h"
#include "platform/input/pointer_input.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"

namespace app {

namespace {
using Read = std::function<void(LineParser&, ScriptAction&)>;
using Run = std::function<std::string(ScriptPlayer&, const ScriptAction&)>;
using Start = std::function<void(LineParser&, ScriptStart&)>;

// Queues input for the next frame, as a window queues it; no frame runs.
Run Queue(std::function<void(engine::World&, const ScriptAction&)> act) {
    // The empty string tells the player that the line held, so a line queued this way reports no
    // failure when it runs. `act` is moved into the closure because the closure lives on in the
    // verb table after this call.
    return [act = std::move(act)](ScriptPlayer& player, const ScriptAction& a) {
        act(player.world(), a);
        return std::string();
    };
}

// The two reads take the words in turn, so their order is the order on the line. The point is kept
// as written, with no scaling or flipping, since recorded points are already in screen pixels from
// the bottom left.
Read ExactPoint() {
    return [](LineParser& p, ScriptAction& a) {
        a.x1 = p.ExactCoordinate("x");
        a.y1 = p.ExactCoordinate("y");
    };
}

std::string KeyList() {
    const auto& names = EditingKeyNames();
    std::string list;
    // Names A, B and C give "A, B or C". The test for the first name comes before the one for the
    // last, so a list of one gets no "or".
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return list;
}

// These rows fill `start` and leave `read` and `run` empty. ParseScript tells a start line from an
// action by `start` alone and calls it while it parses, so nothing of these lines is left to run
// later.
std::vector<ScriptVerb> StartLines() {
    // The line's presence is all it says; words after it are caught by LineParser::End. The member
    // pointer lets one lambda serve each switch.
    auto flag = [](bool ScriptStart::*field) -> Start {
        return [field](LineParser&, ScriptStart& start) { start.*field = true; };
    };
    return {
        {"seed",
         "N",
         "a recording's start: the seed of the run's random numbers",
         [](LineParser& p, ScriptStart& start) {
             // An unsigned type takes no minus sign, so `seed -1` is an error and not a huge seed.
             // A failed read still puts 0 into the optional, but ParseScript then returns no
             // script at all.
             start.seed = p.WholeNumber<std::uint64_t>("a whole number");
         },
         {},
         {}},
        {"scene",
         "NAME",
         "a recording's start: the first scene",
         [](LineParser& p, ScriptStart& start) { start.scene = p.Word("a scene name"); },
         {},
         {}},
        {"dev",
         "",
         "a recording's start: a development run",
         flag(&ScriptStart::developmentRun),
         {},
         {}},
        {"fresh-store",
         "",
         "a recording's start: an empty store in memory that saves nothing",
         flag(&ScriptStart::freshStore),
         {},
         {}},
        {"set",
         "KEY INT",
         "a recording's start: stores the number under KEY",
         [](LineParser& p, ScriptStart& start) {
             // The key is read in a statement of its own: as two arguments of one call, the reads
             // could run in either order and mix up key and number. A repeated key is not merged;
             // each line adds its own entry, in script order.
             std::string key = p.Word("a key");
             start.setInts.emplace_back(key, p.WholeNumber<int>("a 32-bit integer"));
         },
         {},
         {}},
        {"set-str",
         "KEY \"TEXT\"",
         "a recording's start: stores the text under KEY",
         [](LineParser& p, ScriptStart& start) {
             // The key ends at the first blank and the JSON string takes the whole rest, so the
             // text may hold blanks but the key may not: `set-str name "a b"` stores a b under
             // name.
             std::string key = p.Word("a key");
             start.setStrings.emplace_back(key, p.Quoted("the text"));
         },
         {},
         {}},
        {"ads-closed-by-viewer",
         "",
         "a recording's start: full-screen ads stay up until a press closes them",
         flag(&ScriptStart::adsClosedByViewer),
         {},
         {}},
    };
}

// With no `start`, these rows are kept as actions: `read` puts the line's words into the
// ScriptAction while the script is parsed, and `run` applies them when the player gets there.
// Their names are two words long, which ParseScript joins before it looks them up.
std::vector<ScriptVerb> InputLines() {
    // The pointer lines differ only in the method they call. The point comes from the action at
    // the time the line runs, not from when the table is built.
    auto pointer = [](void (engine::PointerInput::*event)(glm::vec2)) {
        return Queue([event](engine::World& world, const ScriptAction& a) {
            (world.GetSubsystem<engine::PointerInput>().*event)({a.x1, a.y1});
        });
    };
    // There are no words to read here, so the rows that use this leave `read` empty and
    // ParseScript skips it.
    auto pause = [](bool paused) {
        return Queue([paused](engine::World& world, const ScriptAction&) {
            world.SetApplicationPaused(paused);
        });
    };
    const std::string recorded = "recorded input for the next frame: ";
    return {
        {"input press",
         "X Y",
         recorded + "a press at X Y, screen pixels from the bottom left",
         {},
         ExactPoint(),
         pointer(&engine::PointerInput::Press)},
        {"input move",
         "X Y",
         recorded + "the pointer moved to X Y",
         {},
         ExactPoint(),
         pointer(&engine::PointerInput::Move)},
        {"input release",
         "X Y",
         recorded + "the pointer lifted at X Y",
         {},
         ExactPoint(),
         pointer(&engine::PointerInput::Release)},
        {"input cancel",
         "X Y",
         recorded + "the system took the touch at X Y: the pull ends without a launch",
         {},
         ExactPoint(),
         pointer(&engine::PointerInput::Cancel)},
        {"input text",
         "\"TEXT\"",
         recorded + "TEXT typed",
         {},
         [](LineParser& p, ScriptAction& a) { a.text = p.Quoted("the typed text"); },
         Queue([](engine::World& world, const ScriptAction& a) {
             world.GetSubsystem<engine::TextInput>().Type(a.text);
         })},
        {"input key",
         "NAME",
         recorded + "an editing key: " + KeyList(),
         {},
         [](LineParser& p, ScriptAction& a) {
             // Checked while parsing, so a wrong name stops the script before any of its lines
             // run, and the search in `run` can count on finding the name.
             a.name = p.Word("a key name");
             const auto& keys = EditingKeyNames();
             if (!p.Error() && std::find(keys.begin(), keys.end(), a.name) == keys.end())
                 p.Fail("needs one of " + KeyList() + ", not " + a.name);
         },
         Queue([](engine::World& world, const ScriptAction& a) {
             const auto& names = EditingKeyNames();
             // The place in the list is the key's number: "Delete", second in the list, gives 1.
             const auto index = std::find(names.begin(), names.end(), a.name) - names.begin();
             world.GetSubsystem<engine::TextInput>().PressKey(
                 static_cast<engine::TextInput::Key>(index));
         })},
        {"input background", "", recorded + "the app left the foreground", {}, {}, pause(true)},
        {"input foreground", "", recorded + "the app came back", {}, {}, pause(false)},
        {"input screen",
         "W H",
         recorded + "the screen is now W by H pixels",
         {},
         [](LineParser& p, ScriptAction& a) {
             a.width = p.WholeNumber<int>("a width in pixels");
             a.height = p.WholeNumber<int>("a height in pixels");
         },
         Queue([](engine::World&, const ScriptAction& a) {
             // The size belongs to Screen as a whole, not to a world, so the world goes unused.
             engine::Screen::SetSize(a.width, a.height);
         })},
    };
}
}  // namespace

std::vector<ScriptVerb> RecordingVerbs() {
    std::vector<ScriptVerb> verbs = StartLines();
    // The loop keeps the returned vector alive until it ends, so its rows can be moved out one by
    // one.
    for (ScriptVerb& verb : InputLines())
        verbs.push_back(std::move(verb));
    return verbs;
}

}  // namespace app
