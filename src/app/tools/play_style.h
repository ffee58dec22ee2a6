#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Seconds drawn uniformly between two bounds.
struct SecondsRange {
    float min = 0;
    float max = 0;
};

// How one kind of player plays: how quickly they react and pull, how long they watch a slide
// before pulling again, and how precise their pulls are.
struct PlayStyle {
    std::string name;
    // From a button showing (the terms' YES, the play button) to the tap.
    SecondsRange menuDelay;
    // From seeing that a pull is due (the chair slowing down) to the press.
    SecondsRange reaction;
    // From a launch starting to head for a pit to the press that brakes it.
    SecondsRange alarm;
    // From a release to the earliest next press: the player watches the launch.
    SecondsRange watch;
    // How long a pull takes, press to release.
    SecondsRange pull;
    // The chair is slow enough to pull again below this speed (units a second).
    float settleSpeed = 0;
    // Spread of the aimed direction (degrees) and of the power (a fraction of it).
    float aimError = 0;
    float powerError = 0;
    // How much wider than the chair the player keeps clear of traps, for the ones that move.
    float trapMargin = 0;
    // How far off its aim the player reckons a launch may go when keeping it clear of pits
    // (degrees).
    float pitCaution = 0;
};

// careful, casual or slow.
std::optional<PlayStyle> StyleNamed(std::string_view name);
const std::vector<std::string>& StyleNames();

}  // namespace tools
