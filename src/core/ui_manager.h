#pragma once

#include <functional>
#include <vector>

#include "game_base/emoji_type.h"
#include "game_base/engine_access.h"
#include "game_base/singleton.h"
#include "platform/ui/image.h"

namespace game {

// Switches the screens of the main scene, shows the tutorial and the play button on request,
// offers the rewarded skip and gold buttons, pauses time and pops emoji above the racer.
class UIManager : public Singleton<UIManager> {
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

    void Start() override;

    void Show(Ref<GameObject> panel);
    void ShowUI(bool show);
    void ShowMainMenu();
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
    void Double_coin();
    void Timezero();
    void Timeone();
    void ShowEmoji(EmojiType emojType);

private:
    void SetAdHandlers(bool on);
    void OfferRewardedVideo(std::function<void()> reward);
    Routine DisableEmoji(Ref<GameObject> img);
};

}  // namespace game
