#include "platform/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/render/bidi_paragraph.h"
#include "platform/system/utf8.h"

namespace engine {

namespace {
// Where a caret before a character stands: its line and x from the line's left end.
struct Stop {
    int line = 0;
    float x = 0.0f;
};

struct Line {
    std::vector<std::size_t> visual;  // its characters, left to right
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

// Breaks each paragraph into lines in reading order, then places every line's characters in
// the order they show.
class LineSetter {
public:
    LineSetter(const std::vector<utf8::DecodedChar>& chars, const GlyphMetrics& metrics,
               float scale, float maxWidth)
        : chars_(chars),
          metrics_(metrics),
          scale_(scale),
          maxWidth_(maxWidth),
          shown_(chars.size()),
          rightToLeft_(chars.size(), false),
          x_(chars.size(), 0.0f),
          stops_(chars.size() + 1) {}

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
            stops_[end] = endStop_;  // a caret on the line break sits at the line's end
            begin = end + 1;
        }
        stops_[n] = endStop_;
    }

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Stop>& stops() const { return stops_; }
    char32_t Shown(size_t i) const { return shown_[i]; }
    float X(size_t i) const { return x_[i]; }

private:
    bool IsSpace(size_t i) const { return chars_[i].codepoint == ' '; }
    float Advance(size_t i) const {
        return shown_[i] == BidiParagraph::kMerged ? 0.0f : metrics_.Advance(shown_[i]) * scale_;
    }
    // The pull of a character towards the one before it; right-to-left runs go unkerned.
    float Kern(size_t before, size_t i) const {
        if (rightToLeft_[before] || rightToLeft_[i])
            return 0.0f;
        return metrics_.Kerning(shown_[before], shown_[i]) * scale_;
    }

    void AddParagraph(size_t begin, size_t end) {
        std::vector<char32_t> logical;
        logical.reserve(end - begin);
        for (size_t k = begin; k < end; ++k)
            logical.push_back(chars_[k].codepoint);
        const BidiParagraph paragraph(logical);
        for (size_t k = begin; k < end; ++k) {
            shown_[k] = paragraph.shaped()[k - begin];
            rightToLeft_[k] = paragraph.InRightToLeftRun(k - begin);
        }
        size_t start = begin;
        do {
            auto [lineEnd, next] = Break(start, end);
            Place(paragraph, begin, start, lineEnd);
            // The space a wrap swallowed keeps its caret at the end of this line.
            if (next == lineEnd + 1)
                stops_[lineEnd] = endStop_;
            start = next;
        } while (start < end);
    }

    // Where the line from `start` ends (no further than `end`) and where the next one starts.
    std::pair<size_t, size_t> Break(size_t start, size_t end) const {
        size_t lastSpace = end;
        float x = 0.0f;
        for (size_t k = start; k < end; ++k) {
            const float w = (k > start ? Kern(k - 1, k) : 0.0f) + Advance(k);
            if (!IsSpace(k) && x + w > maxWidth_ && k > start) {
                if (lastSpace != end)
                    return {lastSpace, lastSpace + 1};
                return {k, k};
            }
            if (IsSpace(k) && k > start)
                lastSpace = k;
            x += w;
        }
        return {end, end};
    }

    void Place(const BidiParagraph& paragraph, size_t first, size_t begin, size_t end) {
        BidiParagraph::LineOrder order = paragraph.OrderLine(begin - first, end - first);
        for (size_t k = begin; k < end; ++k)
            rightToLeft_[k] = order.rightToLeft[k - begin];
        Line line;
        line.rightToLeft = paragraph.rightToLeft();
        float x = 0.0f;
        for (size_t v = 0; v < order.visual.size(); ++v) {
            const size_t k = first + order.visual[v];
            if (v > 0 && line.visual.back() + 1 == k)
                x += Kern(k - 1, k);
            x_[k] = x;
            x += Advance(k);
            line.visual.push_back(k);
        }
        size_t inked = end;
        while (inked > begin && IsSpace(inked - 1))
            --inked;
        line.inkLeft = std::numeric_limits<float>::max();
        line.inkRight = std::numeric_limits<float>::lowest();
        for (size_t k = begin; k < inked; ++k) {
            line.inkLeft = std::min(line.inkLeft, x_[k]);
            line.inkRight = std::max(line.inkRight, x_[k] + Advance(k));
        }
        if (inked == begin)
            line.inkLeft = line.inkRight = line.rightToLeft ? x : 0.0f;

        const int index = static_cast<int>(lines_.size());
        // A caret stands at the edge a character is read from: its right in a right-to-left run.
        for (size_t k = begin; k < end; ++k)
            stops_[k] = {index, rightToLeft_[k] ? x_[k] + Advance(k) : x_[k]};
        endStop_ = {index, 0.0f};
        if (end > begin) {
            const size_t last = end - 1;
            endStop_.x = rightToLeft_[last] ? x_[last] : x_[last] + Advance(last);
        }
        lines_.push_back(std::move(line));
    }

    const std::vector<utf8::DecodedChar>& chars_;
    const GlyphMetrics& metrics_;
    float scale_;
    float maxWidth_;
    std::vector<char32_t> shown_;
    std::vector<bool> rightToLeft_;
    std::vector<float> x_;  // from its line's left end
    std::vector<Line> lines_;
    std::vector<Stop> stops_;
    Stop endStop_;  // after the last character placed
};
}  // namespace

TextBlock LayoutText(std::string_view utf8, const GlyphMetrics& metrics, float fontSize,
                     const Rect& rect, TextAlign align, bool wrap, int caretByte) {
    TextBlock block;
    if (fontSize <= 0.0f || metrics.LineHeight() <= 0.0f)
        return block;
    block.scale = fontSize / metrics.LineHeight();
    const std::vector<utf8::DecodedChar> chars = utf8::Decode(utf8);
    const float maxWidth =
        wrap && rect.width > 0.0f ? rect.width : std::numeric_limits<float>::infinity();
    LineSetter setter(chars, metrics, block.scale, maxWidth);
    setter.Run();
    const auto& lines = setter.lines();
    block.lineCount = static_cast<int>(lines.size());

    // A line too wide for the rect shows from where it starts reading; the rest is cut off.
    std::vector<float> lefts;
    for (const Line& line : lines) {
        const float width = line.inkRight - line.inkLeft;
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
        const Stop& stop = setter.stops()[static_cast<size_t>(at - chars.begin())];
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

    const float ascent = metrics.Ascent() * block.scale;
    for (size_t li = 0; li < lines.size(); ++li) {
        const float baseline = lineTop(static_cast<int>(li)) - ascent;
        for (size_t k : lines[li].visual) {
            if (setter.Shown(k) == BidiParagraph::kMerged)
                continue;
            block.glyphs.push_back(
                {setter.Shown(k), chars[k].byteOffset, {lefts[li] + setter.X(k), baseline}});
        }
    }
    return block;
}

}  // namespace engine
