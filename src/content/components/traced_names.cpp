/*
 * Holds the list of traced names and reports the life of a templated screen. Awake and OnDestroy
 * both go through Report, which drops a name the world does not trace.
 */
#include "content/components/traced_names.h"

#include "platform/object/game_object.h"
#include "platform/runtime/facades.h"
#include "platform/runtime/world.h"

namespace content {

const std::vector<std::string>& TracedNames() {
    // Built on the first call and kept from then on, so callers may hold on to the reference.
    static const std::vector<std::string> names{
        "MenuPanel",         "LevelLabel",       "NameField",      "TapToPlayButton",
        "PlayButton",        "ShopButton",       "SettingsButton", "GamePanel",
        "GameRestartButton", "WinPanel",         "WinLevelLabel",  "RewardLabel",
        "DoubleRewardLabel", "DoubleGoldButton", "MenuButton",     "LosePanel",
        "RestartButton",     "SkipLevelButton",  "TutorialPanel",  "TutorialText",
        "TutorialHand",      "FeedbackText0",    "FeedbackText1",  "FeedbackText2",
        "FeedbackText3",     "FeedbackText4",    "FeedbackText5",  "EmptyPanel",
        "AdNotAvailable",    "GoldLabel",        "SettingsPopup",  "SoundToggle",
        "VibrateToggle",     "CloseButton",      "ShopPanel",      "SkinsTab",
        "ChairsTab",         "SkinsView",        "ChairsView",     "HomeButton",
        "ShopAdButton",      "ShopGoldLabel",    "PreviewImage",   "Background",
        "TermsPanel",        "YesButton",        "NoButton",       "bar",
        "LoadingBar"};
    return names;
}

void TracedLife::Awake() {
    // A screen made hidden has not been shown, so nothing goes out for it here.
    if (gameObject().activeInHierarchy())
        Report(true);
}

void TracedLife::OnDestroy() {
    // A hidden screen has said so already.
    if (gameObject().activeInHierarchy())
        Report(false);
}

void TracedLife::Report(bool on) const {
    // The name is read at the time of the report, so a screen renamed since Awake is checked and
    // reported under its new name.
    const std::string& name = gameObject().name;
    if (engine::World::Current().IsTraced(name))
        engine::TraceLog::Emit("active", {{"name", name}, {"on", on}});
}

}  // namespace content
