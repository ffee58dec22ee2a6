/*
 * Turns an enumerator into the scene name the engine loads by, and returns the active scene's name
 * as plain text.
 */
#include "frontend/scene_mn.h"

#include "game_base/engine_access.h"

namespace game {

const char* ToString(SceneName scene) {
    switch (scene) {
        case SceneName::None:
            return "None";
        case SceneName::LoadScene:
            return "LoadScene";
        case SceneName::MainScene:
            return "MainScene";
    }
    // Reached only by a value outside the enumerators.
    return "None";
}

void SceneMN::LoadScene(SceneName scene) {
    Scenes::Load(ToString(scene));
}

std::string SceneMN::GetScene() {
    return Scenes::ActiveName();
}

}  // namespace game
