#pragma once

namespace content {

// The loading scene, at build index 1: the start backdrop with "LoadingBar", the progress bar
// whose Loading fills it over a second of game time and then loads the main scene, the
// percentage "LoadingPercent" under it and a tip for the race.
inline constexpr const char* kLoadScene = "LoadScene";
inline constexpr int kLoadSceneIndex = 1;
void BuildLoadScene();

}  // namespace content
