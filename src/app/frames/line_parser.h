#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/frames/parse_number.h"

namespace app {

// Leading and trailing blanks off.
std::string Trim(const std::string& s);
// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string, std::string> FirstWord(const std::string& text);

// Reads the words of one script line after its verb, in turn. The first mistake is kept, as what
// the word needed; reads after it give empty values.
class LineParser {
public:
    explicit LineParser(std::string words) : rest_(std::move(words)) {}

    std::optional<std::string> Error() const { return error_; }

    std::string Word(const char* what);
    // Everything left, inner spaces and all.
    std::string Rest(const char* what);
    double Number(const char* what);
    // A finite number within [min, max].
    double Within(const char* what, double min, double max);
    double Seconds(const char* what);
    float Coordinate(const char* what);
    // Read as a float, so that a recorded point reads back as exactly the point it was.
    float ExactCoordinate(const char* what);
    template <class Whole>
    Whole WholeNumber(const char* what) {
        std::string word = Word(what);
        Whole value{};
        if (!error_ && !ParseNumber(word, value))
            Fail(std::string("needs ") + what + ", not " + word);
        return value;
    }
    // The rest of the line as one JSON string.
    std::string Quoted(const char* what);
    bool AtEnd() const { return rest_.empty(); }
    // Words left over are a mistake too.
    void End();
    void Fail(const std::string& why);

private:
    void CheckWithin(const char* what, double value, double min, double max);

    std::string rest_;
    std::optional<std::string> error_;
};

}  // namespace app
