#pragma once

namespace content {

// The scene where the game plays: its managers, the play camera with the aim surface, the light
// and fog, the level environment and the interface.
inline constexpr const char* kMainScene = "MainScene";
inline constexpr int kMainSceneIndex = 2;
void BuildMainScene();

}  // namespace content
