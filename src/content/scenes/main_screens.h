#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content {

// The interface of the main scene as built, for the scene to wire to its managers. Every object
// is named as the trace and scripts know it.
struct MainScreens {
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Text> goldLabel;
    engine::Ref<engine::GameObject> goldIcon;

    engine::Ref<engine::GameObject> menuPanel;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::GameObject> tapToPlayButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> settingsButton;

    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::Button> gameRestartButton;

    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::Text> winLevelLabel;
    engine::Ref<engine::Text> rewardLabel;
    engine::Ref<engine::Text> doubleRewardLabel;
    engine::Ref<engine::Button> doubleGoldButton;
    engine::Ref<engine::Button> menuButton;
    engine::Ref<engine::GameObject> coinContainer;
    engine::Ref<engine::GameObject> startCoin;

    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> skipLevelButton;

    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::GameObject> tutorialHand;
    std::vector<engine::Ref<engine::Text>> feedbackTexts;
    engine::Ref<engine::GameObject> emptyPanel;
    // Always active, so the tutorial's component wakes with the scene whatever the level.
    engine::Ref<engine::GameObject> tutorialGuide;

    engine::Ref<engine::GameObject> adNotAvailable;
    engine::Ref<engine::Button> adNotAvailableClose;

    std::vector<engine::Ref<engine::Image>> emojiLibrary;
};

MainScreens BuildMainScreens();

// The emoji that pops up above the player's racer: a picture on the racer's emoji canvas.
engine::ObjectTemplate EmojiTemplate();
// The coin that flies to the gold counter on the win panel.
engine::ObjectTemplate CoinTemplate();

}  // namespace content
