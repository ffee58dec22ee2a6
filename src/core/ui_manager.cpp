#include "core/ui_manager.h"

#include "ads/ads_handler.h"
#include "ads/ads_manager_wrapper.h"
#include "core/game_manager.h"
#include "economy/user_data.h"
#include "frontend/scene_mn.h"
#include "frontend/sound_mn.h"
#include "game_base/store_keys.h"
#include "racers/game_play_counter.h"
#include "racers/player.h"

namespace game {

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    if (Instance.get().Get() == this)
        Become(*this);
}

void UIManager::Start() {
    currPanel = gamePlayCounter;
    if (Store::GetInt(keys::level, 0) != 0)
        ShowPlayButton(false);
    SetAdHandlers(Store::GetInt(keys::level, 0) > 3);
}

void UIManager::SetAdHandlers(bool on) {
    for (const Ref<GameObject>& panel : {winUI, loseUI}) {
        if (auto* handler = panel->GetComponent<Ads_Handler>())
            handler->SetEnabled(on);
    }
}

void UIManager::Show(const Ref<GameObject>& panel) {
    if (currPanel)
        currPanel->SetActive(false);
    currPanel = panel;
    panel->SetActive(true);
}

void UIManager::ShowUI(bool show) {
    if (currPanel)
        currPanel->SetActive(show);
}

void UIManager::ShowMainMenu() {
    Show(gamePlayCounter);
}

void UIManager::TakeLevelDown() {
    GameManager::Instance->DeactivateEnvironment();
    // The first level's tutorial sits over everything; the level it explains is gone for now.
    ShowTutorialText(false);
}

void UIManager::SetLevelUpAgain() {
    if (!GameManager::Instance)
        return;
    // The bots come back one by one: until they are all on the grid a race could start without
    // the late ones, so the play button waits for them as at the level's first start.
    if (Store::GetInt(keys::level, 0) != 0)
        ShowPlayButton(false);
    GameManager::Instance->InitGame();
}

void UIManager::ShowGameUI() {
    Show(gameUI);
}

void UIManager::ShowWinUI() {
    SoundMN::Win();
    Show(winUI);
}

void UIManager::ShowLoseUI() {
    SoundMN::Lose();
    Show(loseUI);
}

void UIManager::ShowTutorialText(bool val) {
    tutorial->SetActive(val);
}

void UIManager::ShowTutUI() {}

void UIManager::ShowPlayButton(bool val) {
    gamePlayCounter->GetComponent<GamePlayCounter>()->tapToPlayButton->SetActive(val);
}

void UIManager::PlayGame() {
    Show(gameUI);
    GameManager::Instance->InitGame();
}

void UIManager::Restart() {
    SceneMN::LoadScene(SceneName::MainScene);
}

void UIManager::LvlSkip_by_AD() {
    OfferRewardedVideo([] {
        // The screen manager of the scene running now, as the one that asked may have gone.
        if (UIManager::Instance)
            UIManager::Instance->Skip_Level();
    });
}

void UIManager::Double_Gold_by_AD() {
    OfferRewardedVideo(&UIManager::Double_coin);
}

void UIManager::OfferRewardedVideo(std::function<void()> reward) {
    if (!AdsManagerWrapper::Instance)
        return;
    if (!AdsManagerWrapper::Instance->IsRewardedVideoAvailable()) {
        adNot_Available->SetActive(true);
        return;
    }
    AdsManagerWrapper::Instance->ShowRewardedVideo(std::move(reward));
}

void UIManager::Skip_Level() {
    GameManager::Instance->levelData->UpdateCurrLevel();
    SceneMN::LoadScene(SceneName::MainScene);
}

void UIManager::Double_coin() {
    UserData::PayVideoReward();
}

void UIManager::Timezero() {
    Time::SetTimeScale(0);
}

void UIManager::Timeone() {
    Time::SetTimeScale(1);
}

void UIManager::ShowEmoji(EmojiType emojType) {
    // Emoji sit above the player's racer; once it is gone there is nowhere to show them.
    Ref<Player>& racer = GameManager::Instance->player;
    if (!racer || !racer->emojiParentObj)
        return;
    GameObject& shown = Instantiate(emoji, &racer->emojiParentObj->transform());
    shown.GetComponent<Image>()->sprite = emojiz.at(static_cast<size_t>(emojType))->sprite;
    StartRoutine(DisableEmoji(shown));
}

Routine UIManager::DisableEmoji(Ref<GameObject> img) {
    co_await WaitForSeconds{1.5};
    Destroy(img);
    Debug::Log("DestroyImage");
}

}  // namespace game
