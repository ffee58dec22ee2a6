#pragma once

namespace engine {

// Wall seconds since this process started (since its static objects were made, which is within
// a few milliseconds of the exec), on a steady clock.
double SecondsSinceProcessStart();

}  // namespace engine
