#pragma once

#include <functional>
#include <vector>

#include "game_base/emoji_type.h"
#include "game_base/engine_access.h"
#include "game_base/level_host.h"
#include "game_base/singleton.h"
#include "platform/ui/image.h"

namespace game {

// Switches the screens of the main scene, shows the tutorial and the play button on request,
// offers the rewarded skip and gold buttons, pauses time and pops emoji above the racer. It is
// the level's host for the shop.
class UIManager : public Singleton<UIManager>, public LevelHost {
public:
    Ref<GameObject> gameUI;
    Ref<GameObject> winUI;
    Ref<GameObject> loseUI;
    Ref<GameObject> gamePlayCounter;
    Ref<GameObject> tutorial;
    Ref<GameObject> adNot_Available;
    ObjectTemplate emoji;
    std::vector<Ref<Image>> emojiz;
    Ref<GameObject> currPanel;

    void Awake() override;
    void Start() override;

    void Show(const Ref<GameObject>& panel);
    void ShowUI(bool show) override;
    void ShowMainMenu() override;
    void ShowGameUI();
    void ShowWinUI();
    void ShowLoseUI();
    void ShowTutorialText(bool val);
    void ShowTutUI();
    void ShowPlayButton(bool val);
    void PlayGame();
    void Restart();
    void LvlSkip_by_AD();
    void Double_Gold_by_AD();
    void Skip_Level();
    // The video's reward. It may land after the scene that asked has gone, so it needs no screen
    // manager.
    static void Double_coin();
    void Timezero();
    void Timeone();
    void ShowEmoji(EmojiType emojType);

    void TakeLevelDown() override;
    void SetLevelUpAgain() override;

private:
    void SetAdHandlers(bool on);
    void OfferRewardedVideo(std::function<void()> reward);
    Routine DisableEmoji(Ref<GameObject> img);
};

}  // namespace game
