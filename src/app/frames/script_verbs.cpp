// What a script does, line by line, and the whole table of the script language.
#include <algorithm>
#include <cmath>
#include <exception>

#include "app/frames/flag_table.h"
#include "app/frames/input_recorder.h"
#include "app/frames/line_parser.h"
#include "app/frames/run_limits.h"
#include "app/frames/script.h"
#include "app/frames/script_verbs.h"
#include "platform/input/pointer_input.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace app {

namespace {
// Length of a frame for the verbs that do not take one from the line. It pairs with the factor of
// 60 in FramesFor, so the two have to change together or waits and drags no longer last the
// seconds asked for.
constexpr double kScriptFrameSeconds = 1.0 / 60.0;

using Read = std::function<void(LineParser&, ScriptAction&)>;
using Run = std::function<std::string(ScriptPlayer&, const ScriptAction&)>;

// Rounds to the nearest whole frame: 0.2 s is 12 frames, 0.01 s (0.6 of a frame) is 1, and 0.005 s
// (0.3 of a frame) is 0. Callers must cope with a result of zero.
int FramesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * 60.0));
}

// A point of the reference screen (origin top left) in the screen's pixels (origin bottom left).
glm::vec2 ToScreen(float x, float y) {
    // Each axis has its own scale, so a script written in reference coordinates lands on the same
    // relative spot whatever the screen's size or shape.
    const float sx = static_cast<float>(engine::Screen::width()) / engine::Screen::kReferenceWidth;
    const float sy =
        static_cast<float>(engine::Screen::height()) / engine::Screen::kReferenceHeight;
    // The flip happens in reference units, before scaling: y = 0 becomes the full pixel height and
    // y = kReferenceHeight becomes 0.
    return {x * sx, (engine::Screen::kReferenceHeight - y) * sy};
}

engine::PointerInput& Pointer(ScriptPlayer& player) {
    return player.world().GetSubsystem<engine::PointerInput>();
}

// Runs what the action does with the pointer, then one frame.
Run ThenAFrame(std::function<void(ScriptPlayer&, const ScriptAction&)> act) {
    // The action is moved into the closure, which keeps it alive as long as the verb's row. The
    // frame that follows gives the game a chance to react before the next line runs, and the empty
    // string reports success.
    return [act = std::move(act)](ScriptPlayer& player, const ScriptAction& a) {
        act(player, a);
        player.Frames(1, kScriptFrameSeconds);
        return std::string();
    };
}

Read ObjectName() {
    return [](LineParser& p, ScriptAction& a) { a.name = p.Word("an object name"); };
}

// Fills only x1 and y1, still in reference coordinates. ToScreen converts them when the line runs,
// so the screen's size at that moment counts, not its size at parsing.
Read Point() {
    return [](LineParser& p, ScriptAction& a) {
        a.x1 = p.Coordinate("x");
        a.y1 = p.Coordinate("y");
    };
}

// Press and release each get a frame of their own, so the game sees the pointer down for a frame
// before it goes up. Without the first of these frames both would fall into the same one.
std::string Tap(ScriptPlayer& player, const ScriptAction& a) {
    // The rectangle is looked up once. The release goes to the same point even if the element
    // moves or disappears during the press.
    std::optional<engine::Rect> rect = engine::UI::ScreenRectOf(a.name);
    if (!rect)
        return "tap " + a.name + ": no active UI element has that name";
    Pointer(player).Press(rect->center());
    player.Frames(1, kScriptFrameSeconds);
    Pointer(player).Release(rect->center());
    player.Frames(1, kScriptFrameSeconds);
    return "";
}

// Looks before running anything, so an element that is already up costs no frames and a wait of 0
// s is a single check.
std::string WaitFor(ScriptPlayer& player, const ScriptAction& a) {
    const int most = FramesFor(a.seconds);
    for (int frame = 0; !engine::UI::ScreenRectOf(a.name); ++frame) {
        // Tested after the lookup, so the element still counts if it appears in the last allowed
        // frame. With a limit of 3 there are four lookups, and the line fails after exactly 3
        // frames.
        if (frame == most) {
            return "wait-for " + a.name + ": no UI element of that name came up in " +
                   std::to_string(most) + " frames";
        }
        player.Frames(1, kScriptFrameSeconds);
    }
    return "";
}

// Takes one frame for the press, one for each step and one for the release: a drag of 0.5 s makes
// 30 moves and runs 32 frames.
std::string Drag(ScriptPlayer& player, const ScriptAction& a) {
    const glm::vec2 from = ToScreen(a.x1, a.y1), to = ToScreen(a.x2, a.y2);
    Pointer(player).Press(from);
    player.Frames(1, kScriptFrameSeconds);
    // At least one step, so a drag of 0 s still travels to its end and the division below never
    // has a zero divisor.
    const int steps = std::max(1, FramesFor(a.seconds));
    for (int i = 1; i <= steps; ++i) {
        // Each position is worked out from the start point, so rounding does not build up. With 4
        // steps the pointer goes to 1/4, 1/2, 3/4 and then all of the way.
        Pointer(player).Move(from +
                             (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        player.Frames(1, kScriptFrameSeconds);
    }
    Pointer(player).Release(to);
    player.Frames(1, kScriptFrameSeconds);
    return "";
}

std::string Type(ScriptPlayer& player, const ScriptAction& a) {
    engine::World& world = player.world();
    engine::GameObject* object = world.Find(a.name);
    // A missing object and an object without an input field end in the same failure message.
    auto* field = object ? object->GetComponent<engine::InputField>() : nullptr;
    if (!field)
        return "type " + a.name + ": no active input field has that name";
    // The text is set between activation and deactivation, so the field goes through a whole edit
    // instead of having its text swapped while idle.
    field->ActivateInputField();
    field->SetText(a.text);
    field->DeactivateInputField();
    // The text is set on the field directly and not through the pointer, so it is noted
    // separately, in the form of a script line that this same verb can read back. FindSubsystem
    // may give null, and then nothing is noted.
    if (auto* recorder = world.FindSubsystem<InputRecorder>())
        recorder->NoteLine("type " + a.name + " " + a.text);
    player.Frames(1, kScriptFrameSeconds);
    return "";
}

// Compares the whole text exactly, case included, and runs no frame: it judges the label as the
// previous line left it.
std::string ExpectText(ScriptPlayer& player, const ScriptAction& a) {
    engine::GameObject* object = player.world().Find(a.name);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!label)
        return "expected the label " + a.name + ", but no active label has that name";
    if (label->text() != a.text)
        return "expected " + a.name + " to show \"" + a.text + "\", but it shows \"" +
               label->text() + "\"";
    return "";
}

// What a restart would find: the file after a flush, not just memory.
std::string ExpectStore(ScriptPlayer& player, const ScriptAction& a) {
    // Brings a stored value into the form a script line can hold. A stored number 12 and a stored
    // string "12" both match the VALUE 12.
    auto shown = [](const std::optional<engine::SettingsStore::Value>& value) {
        if (!value)
            return std::string("(nothing)");
        if (const int* number = std::get_if<int>(&*value))
            return std::to_string(*number);
        return std::get<std::string>(*value);
    };
    engine::SettingsStore& store = player.world().store();
    const auto saved = store.FindSaved(a.name);
    // The test for a saved value comes first, so a missing key cannot pass by matching the
    // placeholder "(nothing)".
    if (saved && shown(saved) == a.text)
        return "";
    std::string holds = shown(saved);
    // Memory only affects the message, never the verdict. If 5 is expected, the file holds 3 and
    // memory holds 5, the line still fails, but the message shows that the value was set and did
    // not reach the file.
    if (const std::string inMemory = shown(store.Find(a.name)); inMemory != holds)
        holds += " (the game has " + inMemory + " but could not save it)";
    return "expected the store to hold " + a.text + " under " + a.name + ", but it holds " + holds;
}

}  // namespace

// Each row pairs a reader, which fills a ScriptAction from the words of the line, with a runner,
// which acts on it and returns an empty string for success or a message for failure. A verb
// without arguments has an empty reader. A runner may use only the fields its own reader sets.
std::vector<ScriptVerb> ActionVerbs() {
    return {
        {"wait",
         "S",
         "runs S seconds of game time",
         {},
         [](LineParser& p, ScriptAction& a) { a.seconds = p.Seconds("seconds"); },
         [](ScriptPlayer& player, const ScriptAction& a) {
             // 1.5 s runs 90 frames; anything under half a frame runs none.
             player.Frames(FramesFor(a.seconds), kScriptFrameSeconds);
             return std::string();
         }},
        {"frames",
         "N [S]",
         "runs N frames, each S seconds long (1/60 unless given)",
         {},
         [](LineParser& p, ScriptAction& a) {
             // Read as a double so that a fraction can be noticed: 2.5 differs from its truncated
             // value 2 and is refused, not quietly cut.
             const double count = p.Within("a frame count", 0, kMaxFrames);
             // Converted only once it is known to fit.
             if (!p.Error() && count != std::trunc(count))
                 p.Fail("needs a whole number");
             // Asked again because the check above may just have failed the line.
             if (!p.Error())
                 a.frames = static_cast<int>(count);
             // With no second number, frameSeconds keeps the value the action started with.
             if (!p.AtEnd())
                 a.frameSeconds = p.Seconds("frame seconds");
         },
         [](ScriptPlayer& player, const ScriptAction& a) {
             player.Frames(a.frames, a.frameSeconds);
             return std::string();
         }},
        {"wait-for",
         "NAME S",
         "runs frames until the UI element NAME is active, for at most S seconds (the line fails "
         "if it never comes)",
         {},
         [](LineParser& p, ScriptAction& a) {
             a.name = p.Word("an object name");
             a.seconds = p.Seconds("seconds");
         },
         WaitFor},
        {"tap",
         "NAME",
         "presses and releases on the active UI element NAME (an animated button acts when its "
         "press ends, 0.2 s later)",
         {},
         ObjectName(),
         Tap},
        {"press",
         "X Y",
         "puts the pointer down at X Y",
         {},
         Point(),
         ThenAFrame([](ScriptPlayer& player, const ScriptAction& a) {
             Pointer(player).Press(ToScreen(a.x1, a.y1));
         })},
        {"move",
         "X Y",
         "moves the pointer, held or not, to X Y",
         {},
         Point(),
         ThenAFrame([](ScriptPlayer& player, const ScriptAction& a) {
             Pointer(player).Move(ToScreen(a.x1, a.y1));
         })},
        {"release",
         "",
         "lifts the pointer where it is",
         {},
         {},
         ThenAFrame([](ScriptPlayer& player, const ScriptAction&) {
             // Releasing takes a position, so the pointer's own is passed back and it lifts
             // without a jump.
             Pointer(player).Release(Pointer(player).position());
         })},
        {"drag",
         "X1 Y1 X2 Y2 S",
         "presses at X1 Y1, moves in a straight line to X2 Y2 over S seconds, releases",
         {},
         [](LineParser& p, ScriptAction& a) {
             a.x1 = p.Coordinate("x1");
             a.y1 = p.Coordinate("y1");
             a.x2 = p.Coordinate("x2");
             a.y2 = p.Coordinate("y2");
             a.seconds = p.Seconds("seconds");
         },
         Drag},
        {"type",
         "NAME TEXT",
         "sets the input field NAME to TEXT and ends the edit",
         {},
         [](LineParser& p, ScriptAction& a) {
             a.name = p.Word("an object name");
             a.text = p.Rest("text");
         },
         Type},
        {"background",
         "",
         "the app leaves the foreground",
         {},
         {},
         ThenAFrame([](ScriptPlayer& player, const ScriptAction&) {
             player.world().SetApplicationPaused(true);
         })},
        {"foreground",
         "",
         "the app comes back to the foreground",
         {},
         {},
         ThenAFrame([](ScriptPlayer& player, const ScriptAction&) {
             player.world().SetApplicationPaused(false);
         })},
        {"timescale",
         "X",
         "sets the game's time scale (0 to 100)",
         {},
         [](LineParser& p, ScriptAction& a) {
             // The range is checked on the double, before it is narrowed to a float.
             a.scale = static_cast<float>(p.Within("a time scale", 0, kMaxTimeScale));
         },
         [](ScriptPlayer& player, const ScriptAction& a) {
             // Runs no frame, so the new scale is first felt by the next line that does. It stays
             // in force until something sets it again.
             player.world().time().timeScale = a.scale;
             return std::string();
         }},
        {"screenshot",
         "FILE",
         "writes a PNG of the last frame (with `--render` or in a window; skipped, and logged, in "
         "a headless run without); the line fails if the file cannot be written",
         {},
         [](LineParser& p, ScriptAction& a) { a.name = p.Word("a file name"); },
         [](ScriptPlayer& player, const ScriptAction& a) {
             // There are three outcomes: true means written, false means there is no renderer,
             // which is logged and lets the line pass, and an exception becomes the line's failure
             // message.
             try {
                 if (!player.SaveScreenshot(a.name))
                     player.world().log().Log("screenshot " + a.name +
                                              " skipped: no renderer in this run");
             } catch (const std::exception& error) {
                 return std::string(error.what());
             }
             return std::string();
         }},
        {"expect-active",
         "NAME",
         "fails the run unless an object NAME is active",
         {},
         ObjectName(),
         [](ScriptPlayer& player, const ScriptAction& a) {
             // Like the other expect verbs, this runs no frame. A script that needs time for a
             // change puts a wait before it.
             return player.world().Find(a.name) ? std::string()
                                                : "expected " + a.name + " to be active";
         }},
        {"expect-inactive",
         "NAME",
         "fails the run if an object NAME is active",
         {},
         ObjectName(),
         [](ScriptPlayer& player, const ScriptAction& a) {
             return player.world().Find(a.name) ? "expected " + a.name + " to be inactive"
                                                : std::string();
         }},
        {"expect-text",
         "NAME TEXT",
         "fails the run unless the active label NAME shows TEXT",
         {},
         [](LineParser& p, ScriptAction& a) {
             a.name = p.Word("an object name");
             // The expected text goes through Trim, while type and expect-store keep what Rest
             // returns.
             a.text = Trim(p.Rest("the expected text"));
         },
         ExpectText},
        {"expect-store",
         "KEY VALUE",
         "fails the run unless the settings file holds VALUE under KEY",
         {},
         [](LineParser& p, ScriptAction& a) {
             a.name = p.Word("a key");
             a.text = p.Rest("the expected value");
         },
         ExpectStore},
        {"expect-scene",
         "NAME",
         "fails the run unless NAME is the active scene",
         {},
         [](LineParser& p, ScriptAction& a) { a.name = p.Word("a scene name"); },
         [](ScriptPlayer& player, const ScriptAction& a) {
             const std::string& active = player.world().activeSceneName();
             return active == a.name
                        ? std::string()
                        : "expected the scene " + a.name + ", but " + active + " is the active one";
         }},
    };
}

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its rows.
const std::vector<ScriptVerb>& ScriptVerbs() {
    static const std::vector<ScriptVerb> verbs = [] {
        std::vector<ScriptVerb> all = ActionVerbs();
        // The loop keeps the temporary vector alive while its rows are moved out. Recording verbs
        // follow the action verbs, an order the Markdown table shares.
        for (ScriptVerb& verb : RecordingVerbs())
            all.push_back(std::move(verb));
        return all;
    }();
    return verbs;
}

// Builds the table from the same rows that scripts run on, so a new verb appears without further
// work. The space is added only when there are arguments, giving `wait S` but plain `release`.
std::string ScriptVerbsMarkdown() {
    std::string text = "| line | does |\n|---|---|\n";
    for (const ScriptVerb& verb : ScriptVerbs()) {
        text += "| `" + MarkdownCell(verb.name + (verb.args.empty() ? "" : " " + verb.args)) +
                "` | " + MarkdownCell(verb.help) + " |\n";
    }
    return text;
}

}  // namespace app
