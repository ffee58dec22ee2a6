/*
 * Runs the shop's preview stand and its hand-over with the level. Enabling takes the level down;
 * Start hides the host's UI and shows the current skin. Tabs and selections end in PlaceOnStand,
 * which swaps the shown copy. Leaving through btnHome sets closing_, which lets OnDisable restore
 * the level, while OnDestroy shows the UI again either way.
 */
#include "economy/skin_select_mn.h"

#include "ads/ads_manager_wrapper.h"
#include "economy/skin_mn.h"
#include "economy/user_data.h"
#include "game_base/level_host.h"

namespace game {

namespace {
constexpr float kSkinYaw = 180.0f;
constexpr int kVideoReward = 200;
}  // namespace

void SkinSelectMN::OnEnable() {
    if (LevelHost* host = LevelHost::Current())
        host->TakeLevelDown();
}

void SkinSelectMN::Start() {
    if (LevelHost* host = LevelHost::Current())
        host->ShowUI(false);
    // currentSkin is read on the next line, so the skin data has to be loaded first.
    SkinMN::Instance->EnsureLoaded();
    ShowSkinModel(SkinMN::Instance->currentSkin);
}

void SkinSelectMN::OnDisable() {
    if (!closing_)
        return;
    if (LevelHost* host = LevelHost::Current())
        host->SetLevelUpAgain();
}

void SkinSelectMN::OnDestroy() {
    if (LevelHost* host = LevelHost::Current())
        host->ShowUI(true);
}

void SkinSelectMN::btnHome() {
    // Set before Destroy, because OnDisable reads it to decide whether the level comes back.
    closing_ = true;
    Destroy(gameObject());
    if (LevelHost* host = LevelHost::Current())
        host->ShowMainMenu();
}

void SkinSelectMN::ShowModel(int butnIndex) {
    if (butnIndex == 0) {
        // Both previews go, since PlaceOnStand replaces only its own kind and the other would stay
        // on the stand.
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
    // Without a skin the stand stays as it is, which after DestroyPrevious means empty.
    if (!skin)
        return;
    Transform& model = PlaceOnStand(currSkin, skin->animatedModel);
    // Only the yaw is replaced: a template at (10, 30, 0) ends at (10, 180, 0).
    const vec3 angles = model.localEulerAngles();
    model.SetLocalEulerAngles({angles.x, kSkinYaw, angles.z});
}

void SkinSelectMN::ShowChairModel(Chairs* chair) {
    if (!chair)
        return;
    Transform& model = PlaceOnStand(currChair, chair->animatedModel);
    // Multiplies the template's scale, so 0.5 becomes 50, while the lift replaces its position
    // outright.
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
