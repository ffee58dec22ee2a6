/*
 * Checks the active scene before the press starts and loads the target after it.
 */
#include "frontend/goto_scene.h"

namespace game {

void GotoScene::BtnClick() {
    if (SceneMN::GetScene() == ToString(scene))
        return;
    ButtonAnimation::BtnClick();
}

void GotoScene::DoAction() {
    ButtonAnimation::DoAction();
    SceneMN::LoadScene(scene);
}

}  // namespace game
