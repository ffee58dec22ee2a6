/*
 * Holds the table of playing styles and finds them by name. StyleNamed and StyleNames both read
 * the table from Styles(), so a style added there can be looked up and is listed without further
 * changes.
 */
#include "app/tools/play_style.h"

#include <algorithm>

namespace tools {

namespace {
// Builds a new table on each call, so callers may change or keep what they get. The designated
// initialisers must follow the order in which PlayStyle declares its fields.
std::vector<PlayStyle> Styles() {
    // careful: watches every launch, pulls deliberately and precisely; casual: quicker to pull
    // again but rough; slow: takes its time over everything.
    return {
        {.name = "careful",
         .menuDelay = {0.8f, 1.3f},
         .reaction = {0.18f, 0.3f},
         .alarm = {0.12f, 0.25f},
         .watch = {0.3f, 0.5f},
         .pull = {0.28f, 0.4f},
         .settleSpeed = 16.0f,
         .aimError = 1.5f,
         .powerError = 0.03f,
         .trapMargin = 0.35f,
         .pitCaution = 3.0f},
        {.name = "casual",
         .menuDelay = {1.0f, 1.8f},
         .reaction = {0.3f, 0.5f},
         .alarm = {0.45f, 0.75f},
         .watch = {0.3f, 0.6f},
         .pull = {0.3f, 0.45f},
         .settleSpeed = 16.0f,
         .aimError = 6.0f,
         .powerError = 0.12f,
         .trapMargin = 0.1f,
         .pitCaution = 1.0f},
        {.name = "slow",
         .menuDelay = {1.5f, 2.6f},
         .reaction = {0.5f, 0.9f},
         .alarm = {0.5f, 0.9f},
         .watch = {0.9f, 1.5f},
         .pull = {0.6f, 1.0f},
         .settleSpeed = 4.0f,
         .aimError = 5.0f,
         .powerError = 0.1f,
         .trapMargin = 0.2f,
         .pitCaution = 2.0f},
    };
}
}  // namespace

std::optional<PlayStyle> StyleNamed(std::string_view name) {
    // The match is exact, case included. The table lives only as long as the loop, so the style is
    // returned by value.
    for (PlayStyle& style : Styles()) {
        if (style.name == name)
            return style;
    }
    return std::nullopt;
}

const std::vector<std::string>& StyleNames() {
    // Filled once, on the first call, and kept until the program ends, so the returned reference
    // stays good. Names keep the table's order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const PlayStyle& style : Styles())
            all.push_back(style.name);
        return all;
    }();
    return names;
}

}  // namespace tools
