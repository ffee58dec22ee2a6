#include "platform/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/system/utf8.h"

namespace engine {

namespace {
struct Line {
    size_t begin, end;  // characters placed on the line
    float width;        // without trailing spaces
};
// Where a caret before a character stands: its line and x from the line's start.
struct Stop {
    int line = 0;
    float x = 0.0f;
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

class Breaker {
public:
    Breaker(const std::vector<utf8::DecodedChar>& chars, const GlyphMetrics& metrics, float scale,
            float maxWidth)
        : chars_(chars),
          metrics_(metrics),
          scale_(scale),
          maxWidth_(maxWidth),
          stops_(chars.size() + 1) {}

    void Run() {
        const size_t n = chars_.size();
        size_t i = 0;
        while (true) {
            size_t end = i;
            while (end < n && chars_[end].codepoint != '\n')
                ++end;
            size_t start = i;
            do {
                start = AddLine(start, end);
            } while (start < end);
            if (end >= n)
                break;
            stops_[end] = EndOfLastLine();  // a caret on the line break sits at the line's end
            i = end + 1;
        }
        stops_[n] = EndOfLastLine();
    }

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Stop>& stops() const { return stops_; }

private:
    bool IsSpace(size_t i) const { return chars_[i].codepoint == ' '; }

    // The pull towards the previous character on the line, which moves this one.
    float Kern(size_t i, size_t lineBegin) const {
        if (i == lineBegin)
            return 0.0f;
        return metrics_.Kerning(chars_[i - 1].codepoint, chars_[i].codepoint) * scale_;
    }
    float Advance(size_t i) const { return metrics_.Advance(chars_[i].codepoint) * scale_; }

    // Places one line from `start`, no further than `end`; returns where the next line starts.
    size_t AddLine(size_t start, size_t end) {
        size_t lineEnd = end, next = end, lastSpace = end;
        float x = 0.0f;
        for (size_t k = start; k < end; ++k) {
            float w = Kern(k, start) + Advance(k);
            if (!IsSpace(k) && x + w > maxWidth_ && k > start) {
                if (lastSpace != end) {
                    lineEnd = lastSpace;
                    next = lastSpace + 1;
                } else {
                    lineEnd = next = k;
                }
                break;
            }
            if (IsSpace(k) && k > start)
                lastSpace = k;
            x += w;
        }
        const int index = static_cast<int>(lines_.size());
        x = 0.0f;
        float width = 0.0f;
        for (size_t k = start; k < lineEnd; ++k) {
            x += Kern(k, start);
            stops_[k] = {index, x};
            x += Advance(k);
            if (!IsSpace(k))
                width = x;
        }
        // The space a wrap swallowed keeps its caret at the end of this line.
        if (lineEnd < end && next == lineEnd + 1)
            stops_[lineEnd] = {index, x};
        lines_.push_back({start, lineEnd, width});
        lineEndX_ = x;
        return next;
    }

    Stop EndOfLastLine() const { return {static_cast<int>(lines_.size()) - 1, lineEndX_}; }

    const std::vector<utf8::DecodedChar>& chars_;
    const GlyphMetrics& metrics_;
    float scale_;
    float maxWidth_;
    std::vector<Line> lines_;
    std::vector<Stop> stops_;
    float lineEndX_ = 0.0f;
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
    Breaker breaker(chars, metrics, block.scale, maxWidth);
    breaker.Run();
    const auto& lines = breaker.lines();
    block.lineCount = static_cast<int>(lines.size());

    const float total = fontSize * static_cast<float>(lines.size());
    const float top = rect.y + rect.height - (rect.height - total) * VerticalShare(align);
    const float ascent = metrics.Ascent() * block.scale;
    auto lineLeft = [&](int line) {
        return rect.x +
               (rect.width - lines[static_cast<size_t>(line)].width) * HorizontalShare(align);
    };
    auto lineTop = [&](int line) { return top - fontSize * static_cast<float>(line); };

    const auto& stops = breaker.stops();
    for (size_t li = 0; li < lines.size(); ++li) {
        const int line = static_cast<int>(li);
        const float baseline = lineTop(line) - ascent;
        for (size_t k = lines[li].begin; k < lines[li].end; ++k) {
            block.glyphs.push_back(
                {chars[k].codepoint, chars[k].byteOffset, {lineLeft(line) + stops[k].x, baseline}});
        }
    }
    if (caretByte >= 0) {
        auto at = std::find_if(chars.begin(), chars.end(), [&](const utf8::DecodedChar& c) {
            return c.byteOffset >= caretByte;
        });
        const Stop& stop = stops[static_cast<size_t>(at - chars.begin())];
        const float width = std::max(fontSize * 0.07f, 1e-3f);
        block.hasCaret = true;
        block.caret = {lineLeft(stop.line) + stop.x - width * 0.5f, lineTop(stop.line) - fontSize,
                       width, fontSize};
    }
    return block;
}

}  // namespace engine
