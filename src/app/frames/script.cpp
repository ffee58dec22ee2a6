#include "app/frames/script.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/frames/parse_number.h"
#include "app/frames/run_limits.h"
#include "platform/system/input_file.h"
#include "platform/system/printable.h"

namespace app {

namespace {
using Kind = ScriptAction::Kind;

const std::map<std::string, Kind>& Verbs() {
    static const std::map<std::string, Kind> verbs{{"wait", Kind::Wait},
                                                   {"frames", Kind::Frames},
                                                   {"wait-for", Kind::WaitFor},
                                                   {"tap", Kind::Tap},
                                                   {"press", Kind::Press},
                                                   {"move", Kind::Move},
                                                   {"release", Kind::Release},
                                                   {"drag", Kind::Drag},
                                                   {"type", Kind::Type},
                                                   {"background", Kind::Background},
                                                   {"foreground", Kind::Foreground},
                                                   {"timescale", Kind::TimeScale},
                                                   {"screenshot", Kind::Screenshot},
                                                   {"expect-active", Kind::ExpectActive},
                                                   {"expect-inactive", Kind::ExpectInactive},
                                                   {"expect-text", Kind::ExpectText},
                                                   {"expect-store", Kind::ExpectStore},
                                                   {"expect-scene", Kind::ExpectScene}};
    return verbs;
}

const std::map<std::string, Kind>& InputVerbs() {
    static const std::map<std::string, Kind> verbs{{"press", Kind::InputPress},
                                                   {"move", Kind::InputMove},
                                                   {"release", Kind::InputRelease},
                                                   {"cancel", Kind::InputCancel},
                                                   {"text", Kind::InputText},
                                                   {"key", Kind::InputKey},
                                                   {"background", Kind::InputBackground},
                                                   {"foreground", Kind::InputForeground},
                                                   {"screen", Kind::InputScreen}};
    return verbs;
}

// Lines that set up the run; they come before the first action.
enum class StartVerb { Seed, Scene, Dev, FreshStore, Set, SetString, AdsClosedByViewer };

const std::map<std::string, StartVerb>& StartVerbs() {
    static const std::map<std::string, StartVerb> verbs{
        {"seed", StartVerb::Seed},
        {"scene", StartVerb::Scene},
        {"dev", StartVerb::Dev},
        {"fresh-store", StartVerb::FreshStore},
        {"set", StartVerb::Set},
        {"set-str", StartVerb::SetString},
        {"ads-closed-by-viewer", StartVerb::AdsClosedByViewer}};
    return verbs;
}

std::string Trim(const std::string& s) {
    size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return "";
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(start, end - start + 1);
}

std::string Plain(double v) {
    std::ostringstream text;
    text << std::setprecision(15) << v;
    return text.str();
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string, std::string> FirstWord(const std::string& text) {
    size_t space = text.find_first_of(" \t");
    if (space == std::string::npos)
        return {text, ""};
    return {text.substr(0, space), Trim(text.substr(space))};
}

class LineParser {
public:
    explicit LineParser(std::string words) : rest_(std::move(words)) {}

    std::optional<std::string> Error() const { return error_; }

    std::string Word(const char* what) {
        auto [word, rest] = FirstWord(rest_);
        if (word.empty())
            Fail(std::string("needs ") + what);
        rest_ = rest;
        return word;
    }
    std::string Rest(const char* what) {
        std::string all = rest_;
        rest_.clear();
        if (all.empty())
            Fail(std::string("needs ") + what);
        return all;
    }
    double Number(const char* what) {
        std::string word = Word(what);
        double value = 0;
        if (!error_ && !ParseNumber(word, value))
            Fail(std::string(what) + " must be a number: " + word);
        return value;
    }
    // A finite number within [min, max]; nan fails every comparison, so it lands here too.
    double Within(const char* what, double min, double max) {
        double value = Number(what);
        CheckWithin(what, value, min, max);
        return value;
    }
    double Seconds(const char* what) { return Within(what, 0, kMaxRunSeconds); }
    float Coordinate(const char* what) {
        return static_cast<float>(Within(what, -kMaxCoordinate, kMaxCoordinate));
    }
    // Read as a float, so that a recorded point reads back as exactly the point it was.
    float ExactCoordinate(const char* what) {
        std::string word = Word(what);
        float value = 0;
        if (!error_ && !ParseNumber(word, value))
            Fail(std::string(what) + " must be a number: " + word);
        CheckWithin(what, value, -kMaxCoordinate, kMaxCoordinate);
        return value;
    }
    template <class Whole>
    Whole WholeNumber(const char* what) {
        std::string word = Word(what);
        Whole value{};
        if (!error_ && !ParseNumber(word, value))
            Fail(std::string("needs ") + what + ", not " + word);
        return value;
    }
    bool AtEnd() const { return rest_.empty(); }
    // The rest of the line as one JSON string.
    std::string Quoted(const char* what) {
        std::string all = Rest(what);
        if (error_)
            return "";
        nlohmann::json parsed = nlohmann::json::parse(all, nullptr, false);
        if (!parsed.is_string()) {
            Fail(std::string("needs ") + what + " in double quotes, not " + all);
            return "";
        }
        return parsed.get<std::string>();
    }
    void End() {
        if (!error_ && !rest_.empty())
            Fail("has extra words: " + rest_);
    }

private:
    void CheckWithin(const char* what, double value, double min, double max) {
        if (!error_ && !(value >= min && value <= max)) {
            Fail(std::string(what) +
                 (min == 0 && value < 0 ? " must not be negative"
                                        : " must lie within " + Plain(min) + " to " + Plain(max)));
        }
    }
    void Fail(const std::string& why) {
        if (!error_)
            error_ = why;
    }
    std::string rest_;
    std::optional<std::string> error_;
};

void ReadStartLine(StartVerb verb, LineParser& p, ScriptStart& start) {
    switch (verb) {
        case StartVerb::Seed:
            start.seed = p.WholeNumber<std::uint64_t>("a whole number");
            break;
        case StartVerb::Scene:
            start.scene = p.Word("a scene name");
            break;
        case StartVerb::Dev:
            start.developmentRun = true;
            break;
        case StartVerb::FreshStore:
            start.freshStore = true;
            break;
        case StartVerb::Set: {
            std::string key = p.Word("a key");
            start.setInts.emplace_back(key, p.WholeNumber<int>("a 32-bit integer"));
            break;
        }
        case StartVerb::SetString: {
            std::string key = p.Word("a key");
            start.setStrings.emplace_back(key, p.Quoted("the text"));
            break;
        }
        case StartVerb::AdsClosedByViewer:
            start.adsClosedByViewer = true;
            break;
    }
}
}  // namespace

const std::vector<std::string>& EditingKeyNames() {
    static const std::vector<std::string> names{"Backspace", "Delete", "Left",   "Right",
                                                "Home",      "End",    "Return", "Escape"};
    return names;
}

std::string QuotedText(const std::string& text) {
    std::string quoted = nlohmann::json(text).dump();
    std::string safe;
    for (char c : quoted) {
        if (c == '#') {
            safe += "\\u0023";
        } else {
            safe += c;
        }
    }
    return safe;
}

ScriptParse ParseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        std::string line = raw;
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        line = Trim(line);
        if (line.empty())
            continue;
        auto [verb, rest] = FirstWord(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        LineParser p(rest);
        if (auto start = StartVerbs().find(verb); start != StartVerbs().end()) {
            if (!script.actions.empty())
                return {std::nullopt, where + verb + " must come before the first action"};
            ReadStartLine(start->second, p, script.start);
            p.End();
            if (auto error = p.Error())
                return {std::nullopt, where + verb + " " + engine::Printable(*error)};
            continue;
        }
        ScriptAction a;
        a.line = number;
        if (verb == "input") {
            std::string what = p.Word(
                "an input: press, move, release, text, key, background, "
                "foreground or screen");
            auto input = InputVerbs().find(what);
            if (!p.Error() && input == InputVerbs().end())
                return {std::nullopt, where + "unknown input '" + engine::Printable(what) + "'"};
            if (auto error = p.Error())
                return {std::nullopt, where + verb + " " + engine::Printable(*error)};
            a.kind = input->second;
            verb += " " + what;
        } else if (auto found = Verbs().find(verb); found != Verbs().end()) {
            a.kind = found->second;
        } else {
            // The line may be any bytes at all: keep control characters off the terminal.
            return {std::nullopt, where + "unknown action '" + engine::Printable(verb) + "'"};
        }
        switch (a.kind) {
            case Kind::Wait:
                a.seconds = p.Seconds("seconds");
                break;
            case Kind::Frames: {
                double count = p.Within("a frame count", 0, kMaxFrames);
                // Converted only once it is known to fit.
                if (!p.Error() && count != std::trunc(count))
                    return {std::nullopt, where + "frames needs a whole number"};
                if (!p.Error())
                    a.frames = static_cast<int>(count);
                if (!p.AtEnd())
                    a.frameSeconds = p.Seconds("frame seconds");
                break;
            }
            case Kind::Tap:
            case Kind::ExpectActive:
            case Kind::ExpectInactive:
            case Kind::Screenshot:
                a.name = p.Word(a.kind == Kind::Screenshot ? "a file name" : "an object name");
                break;
            case Kind::WaitFor:
                a.name = p.Word("an object name");
                a.seconds = p.Seconds("seconds");
                break;
            case Kind::Press:
            case Kind::Move:
                a.x1 = p.Coordinate("x");
                a.y1 = p.Coordinate("y");
                break;
            case Kind::Drag:
                a.x1 = p.Coordinate("x1");
                a.y1 = p.Coordinate("y1");
                a.x2 = p.Coordinate("x2");
                a.y2 = p.Coordinate("y2");
                a.seconds = p.Seconds("seconds");
                break;
            case Kind::Type:
            case Kind::ExpectText:
                a.name = p.Word("an object name");
                a.text = a.kind == Kind::Type ? p.Rest("text") : Trim(p.Rest("the expected text"));
                break;
            case Kind::ExpectScene:
                a.name = p.Word("a scene name");
                break;
            case Kind::ExpectStore:
                a.name = p.Word("a key");
                a.text = p.Rest("the expected value");
                break;
            case Kind::TimeScale:
                a.scale = static_cast<float>(p.Within("a time scale", 0, kMaxTimeScale));
                break;
            case Kind::InputPress:
            case Kind::InputMove:
            case Kind::InputRelease:
            case Kind::InputCancel:
                a.x1 = p.ExactCoordinate("x");
                a.y1 = p.ExactCoordinate("y");
                break;
            case Kind::InputText:
                a.text = p.Quoted("the typed text");
                break;
            case Kind::InputKey: {
                a.name = p.Word("a key name");
                const auto& keys = EditingKeyNames();
                if (!p.Error() && std::find(keys.begin(), keys.end(), a.name) == keys.end())
                    return {std::nullopt,
                            where + "unknown key '" + engine::Printable(a.name) + "'"};
                break;
            }
            case Kind::InputScreen:
                a.width = p.WholeNumber<int>("a width in pixels");
                a.height = p.WholeNumber<int>("a height in pixels");
                break;
            case Kind::Release:
            case Kind::Background:
            case Kind::Foreground:
            case Kind::InputBackground:
            case Kind::InputForeground:
                break;
        }
        p.End();
        if (auto error = p.Error())
            return {std::nullopt, where + verb + " " + engine::Printable(*error)};
        script.actions.push_back(std::move(a));
    }
    return {script, ""};
}

ScriptParse LoadScript(const std::filesystem::path& file) {
    engine::InputFile read = engine::ReadInputFile(file, kMaxScriptBytes);
    if (!read.text)
        return {std::nullopt, "the script " + file.string() + " " + read.problem};
    ScriptParse parsed = ParseScript(*read.text);
    if (!parsed.script)
        parsed.error = file.string() + ", " + parsed.error;
    return parsed;
}

}  // namespace app
