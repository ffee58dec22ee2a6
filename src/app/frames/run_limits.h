#pragma once

#include <cstddef>

namespace app {

// The documented bounds of what a run accepts from the command line and from scripts; anything
// past them (or not a finite number) is a usage error.
inline constexpr double kMaxRunSeconds = 1'000'000.0;  // --seconds, wait, drag
inline constexpr double kMaxFrames = kMaxRunSeconds * 60.0;
inline constexpr double kMaxTimeScale = 100.0;
// Script points are reference-screen pixels; this is far off any screen, but a float still.
inline constexpr double kMaxCoordinate = 100'000.0;
// Room for a soak of tens of thousands of rounds.
inline constexpr std::size_t kMaxScriptBytes = 8 << 20;

}  // namespace app
