/*
 * Reads a script line from the front of rest_, which shrinks as words are taken. A mistake does
 * not stop the reading: Fail keeps the first message and drops later ones, so a caller can read
 * all its words and ask Error() once at the end. Numbers go through Word and ParseNumber, and the
 * bounded ones through CheckWithin as well.
 */
#include "app/frames/line_parser.h"

#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/frames/run_limits.h"

namespace app {

namespace {
std::string Plain(double v) {
    std::ostringstream text;
    // With the stream's default of six digits a bound of 1000000 would show as 1e+06.
    text << std::setprecision(15) << v;
    return text.str();
}
}  // namespace

std::string Trim(const std::string& s) {
    size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return "";
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(start, end - start + 1);
}

// The text must not start with a blank: " a" gives an empty word and "a". The rest comes back
// trimmed, so it can go straight into the next call.
std::pair<std::string, std::string> FirstWord(const std::string& text) {
    size_t space = text.find_first_of(" \t");
    if (space == std::string::npos)
        return {text, ""};
    return {text.substr(0, space), Trim(text.substr(space))};
}

std::string LineParser::Word(const char* what) {
    auto [word, rest] = FirstWord(rest_);
    if (word.empty())
        Fail(std::string("needs ") + what);
    rest_ = rest;
    return word;
}

std::string LineParser::Rest(const char* what) {
    std::string all = rest_;
    rest_.clear();
    if (all.empty())
        Fail(std::string("needs ") + what);
    return all;
}

double LineParser::Number(const char* what) {
    std::string word = Word(what);
    double value = 0;
    // from_chars takes "inf" and "nan" as numbers, so they pass here; Within turns them away.
    if (!error_ && !ParseNumber(word, value))
        Fail(std::string(what) + " must be a number: " + word);
    return value;
}

double LineParser::Within(const char* what, double min, double max) {
    double value = Number(what);
    CheckWithin(what, value, min, max);
    return value;
}

double LineParser::Seconds(const char* what) {
    return Within(what, 0, kMaxRunSeconds);
}

float LineParser::Coordinate(const char* what) {
    return static_cast<float>(Within(what, -kMaxCoordinate, kMaxCoordinate));
}

float LineParser::ExactCoordinate(const char* what) {
    // Parsing straight to float rounds once. By way of a double it would round twice and could end
    // on a neighbouring float.
    std::string word = Word(what);
    float value = 0;
    if (!error_ && !ParseNumber(word, value))
        Fail(std::string(what) + " must be a number: " + word);
    CheckWithin(what, value, -kMaxCoordinate, kMaxCoordinate);
    return value;
}

std::string LineParser::Quoted(const char* what) {
    std::string all = Rest(what);
    if (error_)
        return "";
    // With exceptions off, broken JSON gives a discarded value, which is no string either, so one
    // test catches both.
    nlohmann::json parsed = nlohmann::json::parse(all, nullptr, false);
    if (!parsed.is_string()) {
        Fail(std::string("needs ") + what + " in double quotes, not " + all);
        return "";
    }
    return parsed.get<std::string>();
}

void LineParser::End() {
    if (!error_ && !rest_.empty())
        Fail("has extra words: " + rest_);
}

void LineParser::Fail(const std::string& why) {
    if (!error_)
        error_ = why;
}

// nan fails every comparison, so it lands here too.
void LineParser::CheckWithin(const char* what, double value, double min, double max) {
    // For a range of 0 to 1000000, -1 "must not be negative", while 2000000 and nan get the
    // message with both bounds.
    if (!error_ && !(value >= min && value <= max)) {
        Fail(std::string(what) + (min == 0 && value < 0
                                      ? " must not be negative"
                                      : " must lie within " + Plain(min) + " to " + Plain(max)));
    }
}

}  // namespace app
