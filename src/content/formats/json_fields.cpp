/*
 * Turns JSON text into checked C++ values and reports a designer's mistake as a ContentError that
 * names its source and field. Text goes through ParseJsonText, which bounds the nesting and
 * insists on an object at the root; Fields then reads that object member by member. Fields keeps a
 * reference to the object, so the parsed value must outlive its readers. The typed getters go
 * through Require, which notes each name it finds, and RejectUnread compares the object with those
 * notes, so it belongs after the last read.
 */
#include "content/formats/json_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/system/input_file.h"
#include "platform/system/printable.h"

namespace content {

namespace {
// Takes both letter cases and gives 0 to 15; the -1 for anything else is what Colour tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
std::string Plain(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
}
}  // namespace

namespace {
// Counted in bytes, both when a string is cut before printing and when the finished preview is
// trimmed.
constexpr std::size_t kShownLength = 40;

// Writes the start of a value, stopping once `out` holds enough: a huge or deep value costs no
// more than a small one.
void Preview(const Json& value, std::string& out, int depth) {
    // The default error handler throws on invalid UTF-8, which would replace the message being
    // built with another error. Cutting a string at 40 bytes can split a character, so even valid
    // text may arrive here broken.
    const auto dump = [](const Json& v) {
        return v.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        out += dump(Json(text.substr(0, kShownLength)));
        return;
    }
    if (!value.is_structured()) {
        out += dump(value);
        return;
    }
    out += value.is_object() ? '{' : '[';
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        // Tested before each member, so the text may overshoot by one member and Shown trims the
        // rest. Members are written at depths 0 to 3; a non-empty container below that shows only
        // "...".
        if (out.size() > kShownLength || depth > 3) {
            out += "...";
            break;
        }
        if (!first)
            out += ',';
        first = false;
        if (value.is_object())
            out += dump(Json(item.key())) + ':';
        Preview(*item, out, depth + 1);
    }
    out += value.is_object() ? '}' : ']';
}
}  // namespace

// A trimmed preview is 37 bytes plus "...", 40 in all, followed by the type. The number 12 becomes
// "12 (number)"; a string of 50 letters keeps its opening quote and 36 letters.
std::string Shown(const Json& value) {
    std::string text;
    Preview(value, text, 0);
    if (text.size() > kShownLength)
        text = text.substr(0, kShownLength - 3) + "...";
    return text + " (" + value.type_name() + ")";
}

// With where_ "a.json: pieces[2]" and no prefix, a missing speed reads: a.json: pieces[2]: "speed"
// is missing. Inside a nested object the prefix makes the name a path, such as "generated.tier".
void Fields::Fail(std::string_view field, const std::string& problem) const {
    throw ContentError(where_ + ": \"" + prefix_ + std::string(field) + "\" " + problem);
}

// A name is noted only once it is found, and asked_ is mutable so that const getters can do this.
// Has does not note anything: an optional field that is tested but never read still counts as
// unread. The result refers into the object and is not a copy.
const Json& Fields::Require(std::string_view field) const {
    auto found = object_.find(field);
    if (found == object_.end())
        Fail(field, "is missing");
    asked_.emplace(field);
    return *found;
}

namespace {
// Edits (insert, delete, replace, swap of neighbours) that turn one name into the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i characters of a and the first j of b. The first
    // row and column are the cost of building a name from nothing.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Swapped neighbours cost one edit instead of two replacements, so "drfit" is 1 away
            // from "drift". The guard on i and j keeps the indices two back inside the table.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}
}  // namespace

// Covers this object's own members only; a reader made by Object keeps its own notes and needs its
// own call.
void Fields::RejectUnread() const {
    RejectAllBut(asked_);
}

void Fields::RejectUnknown(const std::vector<std::string_view>& known) const {
    RejectAllBut({known.begin(), known.end()});
}

// Stops at the first stranger in file order. The known names are walked in sorted order, and the
// first one within two edits is suggested. The length limit keeps a huge key from building a huge
// distance table.
void Fields::RejectAllBut(const std::set<std::string, std::less<>>& known) const {
    for (auto member = object_.begin(); member != object_.end(); ++member) {
        const std::string& key = member.key();
        if (known.count(key))
            continue;
        std::string problem = "is not a field this entry uses";
        // Only a name that is plainly a slip for a real field gets a suggestion.
        if (key.size() <= 64) {
            for (const std::string& name : known) {
                if (EditDistance(key, name) <= 2) {
                    problem += " (did you mean \"" + name + "\"?)";
                    break;
                }
            }
        }
        Fail(engine::Printable(key), problem);
    }
}

// The nested reader copies where_, so a later SetWhere on the parent does not reach it, and it
// starts with no names noted.
Fields Fields::Object(std::string_view field) const {
    const Json& value = Require(field);
    if (!value.is_object())
        Fail(field, "must be an object, but is " + Shown(value));
    return Fields(value, where_, prefix_ + std::string(field) + ".");
}

// Only the list itself is checked; its items are left to the caller.
const Json& Fields::Array(std::string_view field) const {
    const Json& value = Require(field);
    if (!value.is_array())
        Fail(field, "must be a list, but is " + Shown(value));
    return value;
}

std::string Fields::Text(std::string_view field) const {
    const Json& value = Require(field);
    if (!value.is_string())
        Fail(field, "must be text, but is " + Shown(value));
    std::string text = value.get<std::string>();
    if (text.empty())
        Fail(field, "must not be empty");
    return text;
}

bool Fields::Flag(std::string_view field) const {
    const Json& value = Require(field);
    if (!value.is_boolean())
        Fail(field, "must be true or false, but is " + Shown(value));
    return value.get<bool>();
}

// A value written 3.0 is a floating-point number in JSON and is refused. The sign must be settled
// before the unsigned read: -1 converted to 64 unsigned bits would be huge and be reported as too
// large.
int Fields::Count(std::string_view field, std::string_view unit) const {
    const Json& value = Require(field);
    if (!value.is_number_integer()) {
        Fail(field, "must be a whole number of " + std::string(unit) + ", but is " + Shown(value));
    }
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // JSON keeps non-negative integers unsigned, which may exceed every signed type.
    const bool negative = !value.is_number_unsigned() && value.get<std::int64_t>() < 0;
    if (negative)
        Fail(field,
             "is negative (" + value.dump() + "); it must be 0 or more " + std::string(unit));
    if (value.get<std::uint64_t>() > kMost) {
        Fail(field,
             "is " + value.dump() + ", above the largest allowed (" + std::to_string(kMost) + ")");
    }
    return static_cast<int>(value.get<std::uint64_t>());
}

float Fields::Number(std::string_view field, float min, float max) const {
    const Json& value = Require(field);
    if (!value.is_number())
        Fail(field, "must be a number, but is " + Shown(value));
    double number = value.get<double>();
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(field, "is " + value.dump() + ", outside " + Plain(min) + " to " + Plain(max));
    }
    return static_cast<float>(number);
}

template <int N>
glm::vec<N, float> Fields::Numbers(std::string_view field, float min, float max) const {
    // The length must match exactly, and positions in the message count from 0.
    const Json& value = Require(field);
    if (!value.is_array() || value.size() != N) {
        Fail(field, "must be a list of " + std::to_string(N) + " numbers, but is " + Shown(value));
    }
    glm::vec<N, float> result{};
    for (int i = 0; i < N; ++i) {
        const Json& item = value[static_cast<size_t>(i)];
        if (!item.is_number() || !std::isfinite(item.get<double>()) || item.get<double>() < min ||
            item.get<double>() > max) {
            Fail(field, "has " + Shown(item) + " at position " + std::to_string(i) +
                            "; each number must lie within " + Plain(min) + " to " + Plain(max));
        }
        result[i] = item.get<float>();
    }
    return result;
}

// The template body lives in this source file, so each size used elsewhere must be instantiated
// here; another N without its own line would fail to link.
template glm::vec<2, float> Fields::Numbers<2>(std::string_view, float, float) const;
template glm::vec<3, float> Fields::Numbers<3>(std::string_view, float, float) const;

engine::Color Fields::Colour(std::string_view field) const {
    const Json& value = Require(field);
    // Built up front because the three checks below share it.
    const std::string problem = "must be a colour written like \"#3a7bd5\", but is " + Shown(value);
    if (!value.is_string())
        Fail(field, problem);
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != 7 || text[0] != '#')
        Fail(field, problem);
    unsigned rgb = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
            Fail(field, problem);
        // Each digit moves the earlier ones up four bits: "#3a7bd5" goes 0x3, 0x3a, 0x3a7 and ends
        // as 0x3a7bd5.
        rgb = rgb * 16 + static_cast<unsigned>(digit);
    }
    return engine::Hex(rgb);
}

Json ParseJsonText(const std::string& text, const std::string& source) {
    Json root;
    const Json::parser_callback_t depthLimit = [&](int depth, Json::parse_event_t event, Json&) {
        // The root starts at depth 0, so 64 nested levels pass and the 65th is refused while
        // parsing. The ContentError thrown here is not a Json::exception, so it passes the
        // handlers below unchanged.
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth) {
            throw ContentError(source + ": nests lists and objects more than " +
                               std::to_string(kMaxJsonDepth) + " deep");
        }
        return true;
    };
    // parse_error derives from Json::exception, so its handler has to come first.
    try {
        root = Json::parse(text, depthLimit);
    } catch (const Json::parse_error& error) {
        throw ContentError(source + ": not valid JSON (" + error.what() + ")");
    } catch (const Json::exception& error) {
        // A number too large for a double, and the like.
        throw ContentError(source + ": " + error.what());
    }
    // Fields looks up members by name, which only an object has.
    if (!root.is_object())
        throw ContentError(source + ": must be a JSON object, but is " + Shown(root));
    return root;
}

// The path doubles as the source name, so read errors and parse errors name the file alike.
Json ReadJsonFile(const std::string& path, std::string_view kind) {
    engine::InputFile file = engine::ReadInputFile(path, kMaxDataFileBytes);
    if (!file.text)
        throw ContentError(path + ": the " + std::string(kind) + " " + file.problem);
    return ParseJsonText(*file.text, path);
}

}  // namespace content
