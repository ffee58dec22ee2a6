/*
 * Supplies one fixed list of UI object names, built on the first call and handed out by reference.
 */
#include "content/traced_names.h"

namespace content {

const std::vector<std::string>& TracedNames() {
    // Being static inside the function, the list is ready even for a caller that runs during
    // static initialisation, and the reference stays valid afterwards.
    static const std::vector<std::string> names{
        "MenuPanel",         "LevelLabel",       "NameField",      "TapToPlayButton",
        "PlayButton",        "ShopButton",       "SettingsButton", "GamePanel",
        "GameRestartButton", "WinPanel",         "WinLevelLabel",  "RewardLabel",
        "DoubleRewardLabel", "DoubleGoldButton", "MenuButton",     "LosePanel",
        "RestartButton",     "SkipLevelButton",  "TutorialPanel",  "TutorialText",
        "TutorialHand",      "FeedbackText0",    "FeedbackText1",  "FeedbackText2",
        "FeedbackText3",     "FeedbackText4",    "FeedbackText5",  "EmptyPanel",
        "AdNotAvailable",    "GoldLabel",        "SettingsPopup"};
    return names;
}

}  // namespace content
