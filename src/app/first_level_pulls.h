#pragma once

namespace app {

// Script lines that win the shipped first level from the moment play starts: seven pulls that
// weave round its crates, each press braking the slide before it. They depend on the level's
// layout; docs/scripts carries the same lines.
inline constexpr const char* kFirstLevelPulls = R"(drag 351 270 369 1045 0.4
wait 0.83
drag 298 270 423 362 0.37
wait 0.85
drag 358 270 362 754 0.3
wait 0.58
drag 490 270 230 653 0.35
wait 0.58
drag 299 270 400 602 0.3
wait 0.65
drag 306 270 414 384 0.3
wait 0.9
drag 351 270 369 1228 0.4
)";

}  // namespace app
