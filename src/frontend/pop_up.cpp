/*
 * Yes goes through SceneMN, which loads the scene by name.
 */
#include "frontend/pop_up.h"

#include "frontend/scene_mn.h"

namespace game {

void PopUp::btnYes() {
    SceneMN::LoadScene(SceneName::MainScene);
}

}  // namespace game
