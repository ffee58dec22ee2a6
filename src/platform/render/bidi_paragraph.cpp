/*
 * Finds which characters of a paragraph read from the right and in what order a line shows them.
 * The constructor analyses the whole paragraph once and keeps types and levels; OrderLine cuts its
 * line out of both. If nothing reads from the right, or the analysis fails, plain_ stays true and
 * lines keep their stored order.
 */
#include "platform/render/bidi_paragraph.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <type_traits>

namespace engine {

namespace {
// Below the Hebrew block nothing reads from the right, so most text needs no look-up at all.
constexpr char32_t kFirstRightToLeft = 0x0590;

// levels_ is declared without FriBidi's header but passed to it directly, so the two types must
// match.
static_assert(std::is_same_v<FriBidiLevel, std::int8_t>);

FriBidiStrIndex Length(std::size_t n) {
    return static_cast<FriBidiStrIndex>(n);
}
}  // namespace

BidiParagraph::BidiParagraph(std::span<const char32_t> logical) : levels_(logical.size(), 0) {
    if (std::all_of(logical.begin(), logical.end(),
                    [](char32_t c) { return c < kFirstRightToLeft; })) {
        return;
    }
    const FriBidiStrIndex n = Length(logical.size());
    std::vector<FriBidiChar> text(logical.begin(), logical.end());
    types_.resize(logical.size());
    fribidi_get_bidi_types(text.data(), n, types_.data());
    // Characters above the first limit, Chinese for one, may still read from the left; their types
    // settle it.
    if (std::none_of(types_.begin(), types_.end(), [](FriBidiCharType type) {
            return FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_RLI;
        })) {
        return;
    }
    std::vector<FriBidiBracketType> brackets(logical.size());
    fribidi_get_bracket_types(text.data(), n, types_.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), n, &direction,
                                             levels_.data())) {
        return;  // out of memory: show the text as it is stored
    }
    rightToLeft_ = FRIBIDI_IS_RTL(direction);
    // Set last, so that the early returns above leave the paragraph plain.
    plain_ = false;
}

BidiParagraph::LineOrder BidiParagraph::OrderLine(std::size_t begin, std::size_t end) const {
    LineOrder order;
    order.visual.resize(end - begin);
    std::iota(order.visual.begin(), order.visual.end(), begin);
    order.rightToLeft.assign(end - begin, false);
    if (plain_ || begin == end)
        return order;
    // A copy, because FriBidi changes the levels of spaces at the line's end while reordering.
    std::vector<FriBidiLevel> levels(levels_.begin() + static_cast<std::ptrdiff_t>(begin),
                                     levels_.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<FriBidiStrIndex> map(end - begin);
    std::iota(map.begin(), map.end(), 0);
    const FriBidiParType direction = rightToLeft_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types_.data() + begin, Length(end - begin), 0,
                              direction, levels.data(), nullptr, map.data())) {
        return order;
    }
    for (std::size_t i = 0; i < map.size(); ++i) {
        // The map counts from the line's start: for a right-to-left line [10, 13), {2, 1, 0}
        // becomes {12, 11, 10}.
        order.visual[i] = begin + static_cast<std::size_t>(map[i]);
        order.rightToLeft[i] = levels[i] & 1;
    }
    return order;
}

}  // namespace engine
