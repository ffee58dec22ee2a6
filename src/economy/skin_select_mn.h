#pragma once

#include "economy/skin_data.h"
#include "game_base/engine_access.h"
#include "game_base/singleton.h"

namespace game {

// The shop screen: while it is open the level is taken down and the selected skin or chair
// turns on a stand in `Container`; closing it sets the level up again in the new selection.
class SkinSelectMN : public Singleton<SkinSelectMN> {
public:
    // A chair's preview stands at kChairScale times its template's scale, kChairLift up; a skin's
    // keeps its template's own place and size. The stand's art is measured to match.
    static constexpr float kChairScale = 100.0f;
    static constexpr vec3 kChairLift{0.0f, 100.0f, 0.0f};

    Ref<GameObject> Container;
    Ref<GameObject> currSkin;
    Ref<GameObject> currChair;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void btnHome();
    // 0: the skins tab, 1: the chairs tab; other values do nothing.
    void ShowModel(int butnIndex);
    void DestroyPrevious();
    void ShowSkinModel(Skin* skin);
    void ShowChairModel(Chairs* chair);
    void SelectSkin(Skin* skin);
    void SelectChair(Chairs* chair);
    void Double_by_AD();
    // The video's reward: 200 gold. It may land after the shop has closed, so it needs no shop.
    static void Double_coin();
    void btnViewVideo();

private:
    // Replaces the preview in `shown` with a copy of `model` on the Container, on its layer
    // where the stand's camera looks.
    Transform& PlaceOnStand(Ref<GameObject>& shown, const ObjectTemplate& model);

    // Set by btnHome: only leaving the shop sets the level up again, not a scene going away.
    bool closing_ = false;
};

}  // namespace game
