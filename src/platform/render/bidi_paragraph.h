#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The reading order of one paragraph of text (FriBidi): which runs read from the right, and the
// order each line shows its characters in. The shaper joins and mirrors what the runs hold. Text
// with nothing right-to-left in it is one left-to-right run without a look-up.
class BidiParagraph {
public:
    explicit BidiParagraph(std::span<const char32_t> logical);

    // Whether the paragraph reads from the right: its first strong character is right-to-left.
    bool rightToLeft() const { return rightToLeft_; }
    // Whether character `i` belongs to a run that reads from the right.
    bool InRightToLeftRun(std::size_t i) const { return levels_[i] & 1; }

    struct LineOrder {
        std::vector<std::size_t> visual;  // the line's characters from left to right
        std::vector<bool> rightToLeft;    // per character of the line, in logical order
    };
    // How the characters [begin, end) show when they make one line: spaces at the line's end
    // take the paragraph's direction, so they never sit between two runs.
    LineOrder OrderLine(std::size_t begin, std::size_t end) const;

private:
    std::vector<std::uint32_t> types_;
    std::vector<std::int8_t> levels_;  // odd: right to left
    bool rightToLeft_ = false;
    bool plain_ = true;  // nothing right-to-left: one left-to-right run
};

}  // namespace engine
