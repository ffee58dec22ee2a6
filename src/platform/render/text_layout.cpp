#include "platform/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/render/bidi_paragraph.h"
#include "platform/system/graphemes.h"
#include "platform/system/utf8.h"

namespace engine {

namespace {
// Where a caret before a character stands: its line and x from the line's left end.
struct Stop {
    int line = 0;
    float x = 0.0f;
};

struct UnitGlyph {
    ShapedGlyph shaped;  // its cluster counted over the whole text
    float pen = 0.0f;    // font pixels from the unit's left end
};

// What a caret steps over and a line never breaks inside: a grapheme cluster, or a few when the
// shaper drew them as one (a conjunct, a ligature).
struct Unit {
    size_t begin = 0, end = 0;  // characters
    float advance = 0.0f;       // text units, kerning inside it included
    float kernAfter = 0.0f;     // text units, towards the unit after it
    bool rightToLeft = false;
    bool space = false;
    std::size_t firstGlyph = 0, glyphCount = 0;  // in the setter's glyphs, left to right
};

struct Line {
    std::vector<size_t> visual;  // its units, left to right
    // What the line covers without the spaces that end it, from its left end.
    float inkLeft = 0.0f;
    float inkRight = 0.0f;
    bool rightToLeft = false;  // the paragraph's direction: where the line starts reading
};

float HorizontalShare(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return 0.0f;
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            return 0.5f;
        default:
            return 1.0f;
    }
}

float VerticalShare(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return 0.0f;
        case TextAlign::MiddleLeft:
        case TextAlign::MiddleCenter:
        case TextAlign::MiddleRight:
            return 0.5f;
        default:
            return 1.0f;
    }
}

// Shapes each paragraph, breaks it into lines in reading order, then places every line's units
// in the order they show.
class LineSetter {
public:
    LineSetter(const std::vector<utf8::DecodedChar>& chars, const TextShaper& shaper, float scale,
               float maxWidth)
        : chars_(chars),
          shaper_(shaper),
          scale_(scale),
          maxWidth_(maxWidth),
          stops_(chars.size() + 1),
          stopsAt_(chars.size() + 1, false) {}

    void Run() {
        const size_t n = chars_.size();
        size_t begin = 0;
        while (true) {
            size_t end = begin;
            while (end < n && chars_[end].codepoint != '\n')
                ++end;
            AddParagraph(begin, end);
            if (end >= n)
                break;
            SetStop(end, endStop_);  // a caret on the line break sits at the line's end
            begin = end + 1;
        }
        SetStop(n, endStop_);
    }

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Unit>& units() const { return units_; }
    std::span<const UnitGlyph> GlyphsOf(size_t unit) const {
        return std::span(glyphs_).subspan(units_[unit].firstGlyph, units_[unit].glyphCount);
    }
    float X(size_t unit) const { return x_[unit]; }
    // The stop of the first character at or after `first` that a caret can stand before.
    const Stop& StopFrom(size_t first) const {
        while (!stopsAt_[first])
            ++first;
        return stops_[first];
    }

private:
    void SetStop(size_t at, Stop stop) {
        stops_[at] = stop;
        stopsAt_[at] = true;
    }
    // The pull of a unit towards the one after it; right-to-left runs are kerned by the shaper.
    float Kern(size_t before, size_t after) const {
        const Unit& a = units_[before];
        const Unit& b = units_[after];
        return a.end == b.begin && !a.rightToLeft && !b.rightToLeft ? a.kernAfter : 0.0f;
    }

    void AddParagraph(size_t begin, size_t end) {
        std::vector<char32_t> logical;
        logical.reserve(end - begin);
        for (size_t k = begin; k < end; ++k)
            logical.push_back(chars_[k].codepoint);
        const BidiParagraph paragraph(logical);
        const std::vector<size_t> graphemes = utf8::GraphemeStarts(logical);
        const size_t firstUnit = units_.size();
        // Runs of one direction, each shaped as a whole.
        size_t g = 0;
        while (g + 1 < graphemes.size()) {
            const bool rightToLeft = paragraph.InRightToLeftRun(graphemes[g]);
            size_t last = g + 1;
            while (last + 1 < graphemes.size() &&
                   paragraph.InRightToLeftRun(graphemes[last]) == rightToLeft) {
                ++last;
            }
            AddRun(logical, begin, std::span(graphemes).subspan(g, last - g + 1), rightToLeft);
            g = last;
        }
        size_t start = firstUnit;
        const size_t endUnit = units_.size();
        do {
            auto [lineEnd, next] = Break(start, endUnit);
            Place(paragraph, begin, start, lineEnd);
            // The space a wrap swallowed keeps its caret at the end of this line.
            if (next == lineEnd + 1)
                SetStop(units_[lineEnd].begin, endStop_);
            start = next;
        } while (start < endUnit);
    }

    void AddRun(const std::vector<char32_t>& logical, size_t first,
                std::span<const size_t> graphemes, bool rightToLeft) {
        shaped_.clear();
        shaper_.Shape(logical, graphemes, rightToLeft, shaped_);
        // A cluster starts a unit when a glyph starts there; others joined the one before.
        const size_t runBegin = graphemes.front(), runEnd = graphemes.back();
        startsGlyph_.assign(runEnd - runBegin, false);
        for (const ShapedGlyph& glyph : shaped_)
            startsGlyph_[glyph.cluster - runBegin] = true;
        unitOf_.assign(runEnd - runBegin, 0);
        const size_t base = units_.size();
        for (size_t g = 0; g + 1 < graphemes.size(); ++g) {
            if (g == 0 || startsGlyph_[graphemes[g] - runBegin]) {
                Unit unit;
                unit.begin = first + graphemes[g];
                unit.rightToLeft = rightToLeft;
                units_.push_back(unit);
            }
            units_.back().end = first + graphemes[g + 1];
            std::fill(unitOf_.begin() + static_cast<std::ptrdiff_t>(graphemes[g] - runBegin),
                      unitOf_.begin() + static_cast<std::ptrdiff_t>(graphemes[g + 1] - runBegin),
                      units_.size() - 1);
        }
        // Each unit's glyphs together, in the order they show.
        for (const ShapedGlyph& glyph : shaped_)
            ++units_[unitOf_[glyph.cluster - runBegin]].glyphCount;
        size_t next = glyphs_.size();
        for (size_t k = base; k < units_.size(); ++k) {
            Unit& unit = units_[k];
            unit.space = unit.end == unit.begin + 1 && chars_[unit.begin].codepoint == ' ';
            unit.firstGlyph = next;
            next += unit.glyphCount;
            unit.glyphCount = 0;
        }
        glyphs_.resize(next);
        for (ShapedGlyph glyph : shaped_) {
            Unit& unit = units_[unitOf_[glyph.cluster - runBegin]];
            if (unit.glyphCount > 0)
                unit.advance += unit.kernAfter;  // the pull inside the unit is part of it
            glyph.cluster += first;
            glyphs_[unit.firstGlyph + unit.glyphCount++] = {glyph, unit.advance / scale_};
            unit.advance += glyph.advance * scale_;
            unit.kernAfter = glyph.kernAfter * scale_;
        }
    }

    // Where the line from unit `start` ends (no further than `end`) and where the next starts.
    std::pair<size_t, size_t> Break(size_t start, size_t end) const {
        size_t lastSpace = end;
        float x = 0.0f;
        for (size_t k = start; k < end; ++k) {
            const float w = (k > start ? Kern(k - 1, k) : 0.0f) + units_[k].advance;
            if (!units_[k].space && x + w > maxWidth_ && k > start) {
                if (lastSpace != end)
                    return {lastSpace, lastSpace + 1};
                return {k, k};
            }
            if (units_[k].space && k > start)
                lastSpace = k;
            x += w;
        }
        return {end, end};
    }

    void Place(const BidiParagraph& paragraph, size_t first, size_t begin, size_t end) {
        Line line;
        line.rightToLeft = paragraph.rightToLeft();
        const int index = static_cast<int>(lines_.size());
        endStop_ = {index, 0.0f};
        x_.resize(units_.size());
        if (begin == end) {
            line.inkLeft = line.inkRight = 0.0f;
            lines_.push_back(std::move(line));
            return;
        }
        const size_t charBegin = units_[begin].begin, charEnd = units_[end - 1].end;
        BidiParagraph::LineOrder order = paragraph.OrderLine(charBegin - first, charEnd - first);
        std::vector<size_t> unitOf(charEnd - charBegin);
        for (size_t k = begin; k < end; ++k) {
            units_[k].rightToLeft = order.rightToLeft[units_[k].begin - charBegin];
            std::fill(unitOf.begin() + static_cast<std::ptrdiff_t>(units_[k].begin - charBegin),
                      unitOf.begin() + static_cast<std::ptrdiff_t>(units_[k].end - charBegin), k);
        }
        float x = 0.0f;
        for (size_t v : order.visual) {
            const size_t k = unitOf[first + v - charBegin];
            if (!line.visual.empty() && line.visual.back() == k)
                continue;
            if (!line.visual.empty() && line.visual.back() + 1 == k)
                x += Kern(k - 1, k);
            x_[k] = x;
            x += units_[k].advance;
            line.visual.push_back(k);
        }
        size_t inked = end;
        while (inked > begin && units_[inked - 1].space)
            --inked;
        line.inkLeft = std::numeric_limits<float>::max();
        line.inkRight = std::numeric_limits<float>::lowest();
        for (size_t k = begin; k < inked; ++k) {
            line.inkLeft = std::min(line.inkLeft, x_[k]);
            line.inkRight = std::max(line.inkRight, x_[k] + units_[k].advance);
        }
        if (inked == begin)
            line.inkLeft = line.inkRight = line.rightToLeft ? x : 0.0f;

        // A caret stands at the edge a unit is read from: its right in a right-to-left run.
        for (size_t k = begin; k < end; ++k) {
            const Unit& u = units_[k];
            SetStop(u.begin, {index, u.rightToLeft ? x_[k] + u.advance : x_[k]});
        }
        const Unit& last = units_[end - 1];
        endStop_.x = last.rightToLeft ? x_[end - 1] : x_[end - 1] + last.advance;
        lines_.push_back(std::move(line));
    }

    const std::vector<utf8::DecodedChar>& chars_;
    const TextShaper& shaper_;
    float scale_;
    float maxWidth_;
    std::vector<ShapedGlyph> shaped_;
    std::vector<bool> startsGlyph_;  // per character of the run being added
    std::vector<size_t> unitOf_;     // likewise
    std::vector<Unit> units_;
    std::vector<UnitGlyph> glyphs_;
    std::vector<float> x_;  // each unit's from its line's left end
    std::vector<Line> lines_;
    std::vector<Stop> stops_;
    std::vector<bool> stopsAt_;
    Stop endStop_;  // after the last unit placed
};
}  // namespace

TextBlock LayoutText(std::string_view utf8, const TextShaper& shaper, float fontSize,
                     const Rect& rect, TextAlign align, bool wrap, int caretByte) {
    TextBlock block;
    if (fontSize <= 0.0f || shaper.LineHeight() <= 0.0f)
        return block;
    block.scale = fontSize / shaper.LineHeight();
    const std::vector<utf8::DecodedChar> chars = utf8::Decode(utf8);
    const float maxWidth =
        wrap && rect.width > 0.0f ? rect.width : std::numeric_limits<float>::infinity();
    LineSetter setter(chars, shaper, block.scale, maxWidth);
    setter.Run();
    const auto& lines = setter.lines();
    block.lineCount = static_cast<int>(lines.size());

    // A line too wide for the rect shows from where it starts reading; the rest is cut off.
    std::vector<float> lefts;
    for (const Line& line : lines) {
        const float width = line.inkRight - line.inkLeft;
        block.width = std::max(block.width, width);
        if (width <= rect.width)
            lefts.push_back(rect.x + (rect.width - width) * HorizontalShare(align) - line.inkLeft);
        else if (line.rightToLeft)
            lefts.push_back(rect.x + rect.width - line.inkRight);
        else
            lefts.push_back(rect.x - line.inkLeft);
    }
    const float total = fontSize * static_cast<float>(lines.size());
    const float top = rect.y + rect.height - (rect.height - total) * VerticalShare(align);
    auto lineTop = [&](int line) { return top - fontSize * static_cast<float>(line); };

    if (caretByte >= 0) {
        auto at = std::find_if(chars.begin(), chars.end(), [&](const utf8::DecodedChar& c) {
            return c.byteOffset >= caretByte;
        });
        const Stop& stop = setter.StopFrom(static_cast<size_t>(at - chars.begin()));
        const float width = std::max(fontSize * 0.07f, 1e-3f);
        // The caret's line slides so that the caret stays in the rect.
        float& left = lefts[static_cast<size_t>(stop.line)];
        const float x = left + stop.x;
        if (x > rect.x + rect.width)
            left -= x - (rect.x + rect.width);
        else if (x < rect.x)
            left += rect.x - x;
        block.hasCaret = true;
        block.caret = {left + stop.x - width * 0.5f, lineTop(stop.line) - fontSize, width,
                       fontSize};
    }

    const float ascent = shaper.Ascent() * block.scale;
    for (size_t li = 0; li < lines.size(); ++li) {
        const float baseline = lineTop(static_cast<int>(li)) - ascent;
        for (size_t k : lines[li].visual) {
            const float unitLeft = lefts[li] + setter.X(k);
            for (const UnitGlyph& g : setter.GlyphsOf(k)) {
                const ShapedGlyph& s = g.shaped;
                block.glyphs.push_back({s.font,
                                        s.glyph,
                                        chars[s.cluster].byteOffset,
                                        {unitLeft + (g.pen + s.offset.x) * block.scale,
                                         baseline + s.offset.y * block.scale}});
            }
        }
    }
    return block;
}

}  // namespace engine
