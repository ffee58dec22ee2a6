#pragma once

namespace content {

// The world around the track, kept when levels come and go: a meadow far below the track with
// trees and rocks along both sides.
void BuildScenery();

}  // namespace content
