#include "economy/skin_select_mn.h"

#include "ads/ads_manager_wrapper.h"
#include "core/game_manager.h"
#include "core/store_keys.h"
#include "core/ui_manager.h"
#include "economy/skin_mn.h"
#include "economy/user_data.h"

namespace game {

namespace {
constexpr float kChairScale = 100.0f;
constexpr vec3 kChairLift{0.0f, 100.0f, 0.0f};
constexpr float kSkinYaw = 180.0f;
constexpr int kVideoReward = 200;
}  // namespace

void SkinSelectMN::OnEnable() {
    GameManager::Instance->DeactivateEnvironment();
    // The first level's tutorial sits over everything; the level it explains is gone for now.
    UIManager::Instance->ShowTutorialText(false);
}

void SkinSelectMN::Start() {
    UIManager::Instance->ShowUI(false);
    SkinMN::Instance->EnsureLoaded();
    ShowSkinModel(SkinMN::Instance->currentSkin);
}

void SkinSelectMN::OnDisable() {
    if (!closing_ || !GameManager::Instance || !UIManager::Instance)
        return;
    // The bots come back one by one: until they are all on the grid a race could start without
    // the late ones, so the play button waits for them as at the level's first start.
    if (Store::GetInt(keys::level, 0) != 0)
        UIManager::Instance->ShowPlayButton(false);
    GameManager::Instance->InitGame();
}

void SkinSelectMN::OnDestroy() {
    if (UIManager::Instance)
        UIManager::Instance->ShowUI(true);
}

void SkinSelectMN::btnHome() {
    closing_ = true;
    Destroy(gameObject());
    UIManager::Instance->Show(UIManager::Instance->gamePlayCounter);
}

void SkinSelectMN::ShowModel(int butnIndex) {
    if (butnIndex == 0) {
        DestroyPrevious();
        ShowSkinModel(SkinMN::Instance->currentSkin);
    } else if (butnIndex == 1) {
        DestroyPrevious();
        ShowChairModel(SkinMN::Instance->currentChair);
    }
}

void SkinSelectMN::DestroyPrevious() {
    if (currSkin)
        Destroy(currSkin);
    if (currChair)
        Destroy(currChair);
}

Transform& SkinSelectMN::PlaceOnStand(Ref<GameObject>& shown, const ObjectTemplate& model) {
    if (shown)
        Destroy(shown);
    GameObject& copy = Instantiate(model, Container);
    const int layer = Container->layer();
    for (Transform* part : copy.GetComponentsInChildren<Transform>(true))
        part->gameObject().SetLayer(layer);
    shown = copy;
    return copy.transform();
}

void SkinSelectMN::ShowSkinModel(Skin* skin) {
    if (!skin)
        return;
    Transform& model = PlaceOnStand(currSkin, skin->animatedModel);
    const vec3 angles = model.localEulerAngles();
    model.SetLocalEulerAngles({angles.x, kSkinYaw, angles.z});
}

void SkinSelectMN::ShowChairModel(Chairs* chair) {
    if (!chair)
        return;
    Transform& model = PlaceOnStand(currChair, chair->animatedModel);
    model.SetLocalScale(model.localScale() * kChairScale);
    model.SetLocalPosition(kChairLift);
}

void SkinSelectMN::SelectSkin(Skin* skin) {
    ShowSkinModel(skin);
}

void SkinSelectMN::SelectChair(Chairs* chair) {
    ShowChairModel(chair);
}

void SkinSelectMN::Double_by_AD() {
    if (!AdsManagerWrapper::Instance || !AdsManagerWrapper::Instance->IsRewardedVideoAvailable())
        return;
    AdsManagerWrapper::Instance->ShowRewardedVideo(&SkinSelectMN::Double_coin);
}

void SkinSelectMN::Double_coin() {
    if (UserData::Instance)
        UserData::Instance->UpdateGold(kVideoReward);
}

void SkinSelectMN::btnViewVideo() {}

}  // namespace game
