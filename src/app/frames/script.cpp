/*
 * Turns script text into a Script. ParseScript strips each line of comments and outer blanks,
 * finds its verb in the table and lets that row read the remaining words through a LineParser. A
 * start line fills script.start at once; an action is stored with a pointer to its row, to run
 * later. The first mistake ends the parse with no script and a message that names the line.
 * QuotedText goes the other way and writes text so that a script line can carry it.
 */
#include "app/frames/script.h"

#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "app/frames/line_parser.h"
#include "app/frames/run_limits.h"
#include "platform/system/input_file.h"
#include "platform/system/printable.h"

namespace app {

namespace {
const ScriptVerb* FindVerb(const std::string& name) {
    // Built once, on first use. It points into the table of ScriptVerbs(), as ScriptAction::verb
    // does too, so that table has to stay in place unchanged for as long as scripts are used. If
    // two rows share a name, the first one wins.
    static const std::unordered_map<std::string, const ScriptVerb*> byName = [] {
        std::unordered_map<std::string, const ScriptVerb*> verbs;
        for (const ScriptVerb& verb : ScriptVerbs())
            verbs.emplace(verb.name, &verb);
        return verbs;
    }();
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// "press, move, ... or screen": what may follow `input`.
std::string InputWords() {
    std::vector<std::string> words;
    for (const ScriptVerb& verb : ScriptVerbs()) {
        // A search back from position 0 can match only at the very start, which makes this a
        // prefix test; 6 is the length of "input ".
        if (verb.name.rfind("input ", 0) == 0)
            words.push_back(verb.name.substr(6));
    }
    std::string list;
    for (size_t i = 0; i < words.size(); ++i)
        list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return list;
}
}  // namespace

const std::vector<std::string>& EditingKeyNames() {
    static const std::vector<std::string> names{"Backspace", "Delete", "Left",   "Right",
                                                "Home",      "End",    "Return", "Escape"};
    return names;
}

std::string QuotedText(const std::string& text) {
    // The dump escapes line breaks, so the text stays on one script line; it throws when the text
    // is not valid UTF-8.
    std::string quoted = nlohmann::json(text).dump();
    std::string safe;
    for (char c : quoted) {
        // ParseScript cuts a line at its first '#', even inside quotes. The JSON escape reads back
        // as the same character.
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
        // Counted before empty and comment lines are skipped, so messages give the line's place in
        // the file.
        ++number;
        std::string line = raw;
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        line = Trim(line);
        if (line.empty())
            continue;
        auto [name, rest] = FirstWord(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        // `input press 1 2` becomes the verb "input press" with "1 2" left to read.
        if (name == "input") {
            auto [what, after] = FirstWord(rest);
            if (what.empty())
                return {std::nullopt, where + "input needs an input: " + InputWords()};
            if (!FindVerb(name + " " + what))
                return {std::nullopt, where + "unknown input '" + engine::Printable(what) + "'"};
            name += " " + what;
            rest = after;
        }
        const ScriptVerb* verb = FindVerb(name);
        // The line may be any bytes at all: keep control characters off the terminal.
        if (!verb)
            return {std::nullopt, where + "unknown action '" + engine::Printable(name) + "'"};
        LineParser p(rest);
        ScriptAction action;
        if (verb->start) {
            // Without this, a `seed` below an action would quietly count as if it stood at the
            // top.
            if (!script.actions.empty())
                return {std::nullopt, where + name + " must come before the first action"};
            verb->start(p, script.start);
        } else {
            action.verb = verb;
            action.line = number;
            if (verb->read)
                verb->read(p, action);
        }
        // Called for start lines and actions alike, so no row has to check for leftover words
        // itself. An earlier mistake keeps its message.
        p.End();
        if (auto error = p.Error())
            return {std::nullopt, where + name + " " + engine::Printable(*error, 200)};
        if (!verb->start)
            script.actions.push_back(std::move(action));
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
