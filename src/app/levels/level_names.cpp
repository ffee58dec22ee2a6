#include "app/levels/level_names.h"

#include <algorithm>
#include <iterator>

namespace levels {

namespace {
std::string Draw(const std::vector<NamedStretch>& stretches, bool teaches, SeededDraws& draws) {
    const NamedStretch& main = stretches.front();
    const HazardKind& kind = KindOf(main.hazard);
    if (teaches) {
        // A lesson is named for what it teaches, not for the plain blocks around it.
        const auto taught =
            std::find_if(stretches.begin(), stretches.end(),
                         [](const NamedStretch& s) { return s.hazard != Hazard::Block; });
        return "First " +
               std::string(draws.Pick(
                   KindOf(taught != stretches.end() ? taught->hazard : main.hazard).nouns));
    }
    // The second hazard of the level, if it has one.
    const auto other = std::find_if(stretches.begin(), stretches.end(),
                                    [&](const NamedStretch& s) { return s.hazard != main.hazard; });
    if (other != stretches.end() && draws.Chance(0.4f)) {
        return std::string(draws.Pick(kind.nouns)) + " and " +
               std::string(draws.Pick(KindOf(other->hazard).nouns));
    }
    const NamedStretch& place = other != stretches.end() && draws.Chance(0.5f) ? *other : main;
    return std::string(draws.Pick(kind.adjectives)) + " " + std::string(draws.Pick(place.places));
}
}  // namespace

std::string LevelName(const std::vector<NamedStretch>& stretches, bool teaches, SeededDraws& draws,
                      const std::set<std::string>& taken) {
    constexpr int kTries = 12;
    std::string name = Draw(stretches, teaches, draws);
    for (int i = 1; i < kTries && taken.contains(name); ++i)
        name = Draw(stretches, teaches, draws);
    // Still taken: a numeral tells it apart, as a sequel's would.
    static constexpr const char* kNumerals[] = {"II", "III", "IV", "V", "VI", "VII", "VIII"};
    const std::string base = name;
    for (int n = 2; taken.contains(name); ++n) {
        name =
            base + " " +
            (n - 2 < static_cast<int>(std::size(kNumerals)) ? kNumerals[n - 2] : std::to_string(n));
    }
    return name;
}

}  // namespace levels
