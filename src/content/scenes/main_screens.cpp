/*
 * Lays out the main scene's interface in code and returns a MainScreens holding references to the
 * parts the scene needs. BuildMainScreens makes one canvas and passes its root, with the same
 * MainScreens, to a builder for each screen; each builder creates, places and records its own
 * objects. Siblings made later are drawn over earlier ones, so the order of the builder calls is
 * also the stacking order. No press handlers are attached here, and texts such as "Level 1" and
 * "100" are only what the labels start with. The two templates at the end stand apart from that
 * pass and create loose objects whenever their functions run.
 */
#include "content/scenes/main_screens.h"

#include <array>
#include <string>

#include "content/art/ui_art.h"
#include "content/components/in_game_restart.h"
#include "content/components/lose_message.h"
#include "content/components/race_position.h"
#include "content/scenes/notice_popup.h"
#include "content/scenes/tutorial_hint.h"
#include "content/scenes/ui_kit.h"
#include "economy/coin_collect_eff.h"
#include "frontend/easy_ui_animate.h"
#include "game_base/emoji_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
using engine::Hex;
using engine::RectTransform;
using glm::vec2;
namespace pal = ui::palette;
using ui::kBottom;
using ui::kCentre;
using ui::kTop;
using ui::Rect;

// Read once, when the program's statics are initialised, so a later change in the banner's height
// would not move the menu. The menu's bottom row adds 60 to it and the play button 210.
const float kAboveTheBanner = ui::AboveTheBanner();

// The counter hangs from the root and not from a panel, so it stays up whichever screen is
// showing. The anchor {1, 1} is the top right corner, and the negative offsets lead left and down
// from it.
void BuildGoldCounter(MainScreens& s, RectTransform& root) {
    engine::Image& pill =
        ui::Card("GoldCounter", root, {230, 78}, Hex(0x23324f, 0.85f), Hex(0x141d33, 0.85f), 36);
    ui::Place(Rect(pill), {1, 1}, {-135, -70}, {230, 78});
    // The pill only displays, so presses go through it to whatever lies beneath.
    pill.raycastTarget = false;
    engine::Image& icon = ui::Picture("GoldIcon", Rect(pill), art::Coin(), {64, 64});
    ui::Place(Rect(icon), {0, 0.5f}, {40, 3}, {64, 64});
    s.goldIcon = icon.gameObject();
    engine::Text& label = ui::Label("GoldLabel", Rect(pill), "0", 40, pal::gold, {140, 60}, true);
    ui::Place(Rect(label), {0, 0.5f}, {142, 3}, {140, 60});
    label.alignment = engine::TextAlign::MiddleLeft;
    s.goldLabel = label;
}

// The reward on the win panel, swelling and settling over and over.
void Pop(engine::Component& reward) {
    // The scale runs between 1 and 1.25, so the reward's 220 by 110 box covers 275 by 137.5 at the
    // top of the swell. Keep that room in mind when moving its neighbours.
    auto& pop = reward.gameObject().AddComponent<game::EasyUIAnimate>();
    pop.Scale = true;
    pop.PopingEffect = true;
    pop.StartScale = 1.0f;
    pop.EndScale = 1.25f;
    pop.ScaleTime = 0.8f;
    pop.ScaleEase = engine::Ease::OutQuad;
}

// The menu is the one full panel that BuildMainScreens leaves active, so it is what the player
// sees first. The badge and the name field hang from the top edge and the buttons from the bottom,
// so the gap between them takes up differences in screen height.
void BuildMenu(MainScreens& s, RectTransform& root) {
    RectTransform& panel = ui::Group("MenuPanel", root);
    s.menuPanel = panel.gameObject();
    ui::GameTitle(panel);

    engine::Image& levelPill =
        ui::Card("LevelBadge", panel, {300, 84}, pal::purpleTop, pal::purpleBottom, 40);
    ui::Place(Rect(levelPill), kTop, {0, -440}, {300, 84});
    levelPill.raycastTarget = false;
    engine::Text& level =
        ui::Label("LevelLabel", Rect(levelPill), "Level 1", 46, pal::white, {300, 80}, true);
    ui::Place(Rect(level), kCentre, {0, 4}, {300, 80});
    s.levelLabel = level;

    engine::InputField& name =
        ui::TextField("NameField", panel, "Tap to enter your name", {460, 88});
    ui::Place(Rect(name), kTop, {0, -548}, {460, 88});
    // A name of the full 16 letters still fits above the racer: WriteName gives it a size of 3.0 /
    // (16 * 0.62), about 0.30, in place of the usual 0.5.
    name.characterLimit = 16;
    s.nameField = name;

    // The play button sits inside a holder of its own, and both are recorded: the holder for
    // switching the whole thing on and off, the button for its presses.
    RectTransform& tap = ui::Place(engine::CreateUiObject("TapToPlayButton", panel), kBottom,
                                   {0, kAboveTheBanner + 210}, {520, 150});
    s.tapToPlayButton = tap.gameObject();
    engine::Button& play = ui::StyledButton("PlayButton", tap, "TAP TO PLAY", {520, 150},
                                            pal::greenTop, pal::greenBottom, 58);
    // The button takes its bounds from the holder, so only the holder has to be placed or resized.
    ui::Fill(Rect(play));
    s.playButton = play;

    // Shop and settings have empty captions because an icon stands in for the words. They mirror
    // each other at -270 and 270, which leaves the middle of the row free for the tutorial's text.
    engine::Button& shop =
        ui::StyledButton("ShopButton", panel, "", {120, 120}, pal::blueTop, pal::blueBottom);
    ui::Place(Rect(shop), kBottom, {-270, kAboveTheBanner + 60}, {120, 120});
    ui::Place(Rect(ui::Picture("ShopIcon", Rect(shop), art::CartIcon(), {74, 74})), kCentre, {0, 4},
              {74, 74});
    s.shopButton = shop;
    engine::Button& settings =
        ui::StyledButton("SettingsButton", panel, "", {120, 120}, pal::blueTop, pal::blueBottom);
    ui::Place(Rect(settings), kBottom, {270, kAboveTheBanner + 60}, {120, 120});
    ui::Place(Rect(ui::Picture("SettingsIcon", Rect(settings), art::GearIcon(), {74, 74})), kCentre,
              {0, 4}, {74, 74});
    s.settingsButton = settings;
}

// Who leads and how far the finish is: the player's place, the distance left, and a strip
// from the start to the finish with a dot a racer, the player's in gold.
void BuildRaceReadout(RectTransform& panel) {
    // One constant gives both the drawn width of the strip and the length handed to RacePosition.
    // If the two differed, a dot would stop short of the flag or run past it.
    constexpr float kStrip = 380;
    engine::Image& card =
        ui::Card("RaceCard", panel, {440, 118}, Hex(0x23324f, 0.85f), Hex(0x141d33, 0.85f), 30);
    ui::Place(Rect(card), kTop, {0, -182}, {440, 118});
    card.raycastTarget = false;
    RectTransform& c = Rect(card);
    // The component sits on the panel and not on the card it is given, so it can switch the card
    // off without switching itself off.
    auto& readout = panel.gameObject().AddComponent<RacePosition>();
    readout.card = card.gameObject();
    engine::Text& place = ui::Label("RacePlace", c, "1st of 3", 40, pal::gold, {200, 56}, true);
    ui::Place(Rect(place), {0, 1}, {120, -38}, {200, 56});
    place.alignment = engine::TextAlign::MiddleLeft;
    readout.place = place;
    engine::Text& distance = ui::Label("RaceDistance", c, "", 32, pal::white, {200, 56}, true);
    ui::Place(Rect(distance), {1, 1}, {-120, -38}, {200, 56});
    distance.alignment = engine::TextAlign::MiddleRight;
    readout.distance = distance;
    engine::Image& strip = ui::Card("RaceStrip", c, {kStrip, 10}, Hex(0x8193b8), Hex(0x5d6f96), 5);
    ui::Place(Rect(strip), kBottom, {0, 30}, {kStrip, 10});
    strip.raycastTarget = false;
    ui::Place(Rect(ui::Picture("RaceFlag", Rect(strip), art::FinishFlag(), {30, 30})), {1, 0.5f},
              {6, 14}, {30, 30});
    readout.stripLength = kStrip;
    // Bots' dots first, so the player's is drawn over them.
    std::vector<engine::Ref<RectTransform>> dots(3);
    // Index 0 is the player, and 1 and 2 are the bots.
    for (int i : {2, 1, 0}) {
        const bool player = i == 0;
        // The last argument is half the dot's size, 13 for 26 and 10 for 20, which rounds the
        // square card into a circle.
        engine::Image& dot = ui::Card("RaceDot" + std::to_string(i), Rect(strip),
                                      vec2(player ? 26 : 20), player ? pal::gold : pal::white,
                                      player ? Hex(0xf29100) : Hex(0xb0bec5), player ? 13 : 10);
        // Each dot is anchored to the strip's left end, so its x is the distance from the start: 0
        // here, 190 at half way and 380 at the finish.
        ui::Place(Rect(dot), {0, 0.5f}, {0, 0}, vec2(player ? 26 : 20));
        dot.raycastTarget = false;
        // Stored by racer number and not in order of creation, so dots[0] is the player's although
        // it is made last. The vector is sized beforehand because the loop fills it from the back.
        dots[static_cast<size_t>(i)] = Rect(dot);
    }
    readout.dots = dots;
}

// Holds what shows during a run: the restart button in the top left corner and the race readout at
// the top centre. Both go on and off with the panel.
void BuildGamePanel(MainScreens& s, RectTransform& root) {
    RectTransform& panel = ui::Group("GamePanel", root);
    s.gamePanel = panel.gameObject();
    engine::Button& restart = ui::StyledButton("GameRestartButton", panel, "", {100, 100},
                                               pal::orangeTop, pal::orangeBottom);
    ui::Place(Rect(restart), {0, 1}, {80, -72}, {100, 100});
    ui::Place(Rect(ui::Picture("GameRestartIcon", Rect(restart), art::RestartIcon(), {62, 62})),
              kCentre, {0, 4}, {62, 62});
    s.gameRestartButton = restart;
    // InGameRestart gets the button's object, while the Button itself goes into MainScreens for
    // its presses to be wired.
    auto& live = panel.gameObject().AddComponent<InGameRestart>();
    live.button = restart.gameObject();
    BuildRaceReadout(panel);
}

// The backdrop is itself the panel, so switching that one object shows or hides the dimming, the
// card and all on it, and also stops presses from reaching the screens below.
void BuildWinPanel(MainScreens& s, RectTransform& root) {
    engine::Image& dim = ui::Backdrop("WinPanel", root, pal::dim, true);
    RectTransform& panel = Rect(dim);
    s.winPanel = panel.gameObject();
    engine::Image& card = ui::Card("WinCard", panel, {600, 640}, pal::cardTop, pal::cardBottom, 44);
    ui::Place(Rect(card), kCentre, {0, 60}, {600, 640});
    // Only the card grows in; the dimming around it is not part of the effect.
    ui::GrowInOnShow(card.gameObject());
    RectTransform& c = Rect(card);
    engine::Image& ribbon =
        ui::Card("WinRibbon", c, {520, 120}, pal::orangeTop, pal::orangeBottom, 34);
    ui::Place(Rect(ribbon), kTop, {0, 0}, {520, 120});
    ui::Place(
        Rect(ui::Label("WinTitle", Rect(ribbon), "YOU WIN!", 66, pal::white, {520, 110}, true)),
        kCentre, {0, 4}, {520, 110});
    engine::Text& level = ui::Label("WinLevelLabel", c, "Level 1", 48, pal::ink, {520, 70});
    ui::Place(Rect(level), kTop, {0, -130}, {520, 70});
    s.winLevelLabel = level;

    engine::Image& coin = ui::Picture("RewardCoin", c, art::Coin(), {110, 110});
    ui::Place(Rect(coin), kCentre, {-90, 60}, {110, 110});
    s.startCoin = coin.gameObject();
    engine::Text& reward = ui::Label("RewardLabel", c, "100", 84, Hex(0xf29100), {220, 110}, true);
    ui::Place(Rect(reward), kCentre, {70, 62}, {220, 110});
    Pop(reward);
    s.rewardLabel = reward;

    // The caption is left empty because the button carries three parts of its own, "GET", the
    // amount and a coin, at -120, 40 and 170. That keeps the amount a separate label that can be
    // rewritten alone.
    engine::Button& twice =
        ui::StyledButton("DoubleGoldButton", c, "", {460, 120}, pal::purpleTop, pal::purpleBottom);
    ui::Place(Rect(twice), kBottom, {0, 210}, {460, 120});
    engine::Text& doubled =
        ui::Label("DoubleRewardLabel", Rect(twice), "200", 50, pal::white, {200, 100}, true);
    ui::Place(Rect(doubled), kCentre, {40, 4}, {200, 100});
    ui::Place(
        Rect(ui::Label("DoubleGoldCaption", Rect(twice), "GET", 40, Hex(0xffe8ff), {120, 100})),
        kCentre, {-120, 4}, {120, 100});
    ui::Place(Rect(ui::Picture("DoubleGoldCoin", Rect(twice), art::Coin(), {60, 60})), kCentre,
              {170, 4}, {60, 60});
    s.doubleRewardLabel = doubled;
    s.doubleGoldButton = twice;

    engine::Button& menu = ui::StyledButton("MenuButton", c, "CONTINUE", {460, 110}, pal::greenTop,
                                            pal::greenBottom, 48);
    ui::Place(Rect(menu), kBottom, {0, 80}, {460, 110});
    s.menuButton = menu;

    // The container is a child of the root, so hiding the win panel does not hide the coins in it.
    // Made after the panel, it is drawn over the card, yet still under the gold counter, which
    // comes later.
    RectTransform& coins = ui::Group("CoinContainer", root);
    s.coinContainer = coins.gameObject();
}

// Built like the win panel, with the backdrop as the panel and a card that grows in, but with two
// ways on: try again or skip the level.
void BuildLosePanel(MainScreens& s, RectTransform& root) {
    engine::Image& dim = ui::Backdrop("LosePanel", root, pal::dim, true);
    RectTransform& panel = Rect(dim);
    s.losePanel = panel.gameObject();
    engine::Image& card =
        ui::Card("LoseCard", panel, {600, 560}, pal::cardTop, pal::cardBottom, 44);
    ui::Place(Rect(card), kCentre, {0, 40}, {600, 560});
    ui::GrowInOnShow(card.gameObject());
    RectTransform& c = Rect(card);
    engine::Image& ribbon = ui::Card("LoseRibbon", c, {520, 120}, Hex(0xff7a8a), Hex(0xe03a4e), 34);
    ui::Place(Rect(ribbon), kTop, {0, 0}, {520, 120});
    ui::Place(Rect(ui::Label("LoseTitle", Rect(ribbon), "OOPS!", 66, pal::white, {520, 110}, true)),
              kCentre, {0, 4}, {520, 110});
    engine::Text& message = ui::Label("LoseMessage", c, "", 36, pal::ink, {520, 120});
    ui::Place(Rect(message), kTop, {0, -190}, {520, 120});
    // The message starts empty and its label goes straight to LoseMessage, not into MainScreens,
    // so the scene has nothing to wire for it.
    panel.gameObject().AddComponent<LoseMessage>().label = message;
    engine::Button& restart = ui::StyledButton("RestartButton", c, "TRY AGAIN", {460, 110},
                                               pal::greenTop, pal::greenBottom, 48);
    ui::Place(Rect(restart), kBottom, {0, 200}, {460, 110});
    s.restartButton = restart;
    engine::Button& skip = ui::StyledButton("SkipLevelButton", c, "SKIP LEVEL", {460, 100},
                                            pal::blueTop, pal::blueBottom, 42);
    ui::Place(Rect(skip), kBottom, {0, 74}, {460, 100});
    s.skipLevelButton = skip;
}

void BuildTutorial(MainScreens& s, RectTransform& root) {
    RectTransform& panel = ui::Group("TutorialPanel", root);
    s.tutorialPanel = panel.gameObject();
    // Apart from the menu's TAP TO PLAY, the name field and the racer: the text below the button,
    // between the shop and settings buttons, and the hint's pull on the track beside the racer.
    engine::Text& text =
        ui::Label("TutorialText", panel, "Drag The Chair", 44, pal::white, {420, 120}, true);
    ui::Place(Rect(text), kBottom, {0, 186}, {420, 120});
    s.tutorialText = text;
    s.tutorialHand = BuildTutorialHint("TutorialHand", panel);
    static const std::array<const char*, 6> kCheers{"Nice!",    "Great Shot!",  "Awesome!",
                                                    "Perfect!", "Super Slide!", "Amazing!"};
    // The cheers share one spot, so they would overlap if several were showing. The number in each
    // name is also its index in feedbackTexts.
    for (size_t i = 0; i < kCheers.size(); ++i) {
        engine::Text& cheer = ui::Label("FeedbackText" + std::to_string(i), panel, kCheers[i], 72,
                                        pal::gold, {680, 110}, true);
        ui::Place(Rect(cheer), kCentre, {0, 300}, {680, 110});
        s.feedbackTexts.emplace_back(cheer);
    }
    // Shown when the racer reaches the finish: it keeps presses from aiming a racer that is done.
    engine::Image& empty = ui::Backdrop("EmptyPanel", panel, engine::colors::clear, true);
    s.emptyPanel = empty.gameObject();
    // Hung from the root because the tutorial panel is switched off at the end of
    // BuildMainScreens, and a child of it would go with it.
    s.tutorialGuide = engine::CreateUiObject("TutorialGuide", root).gameObject();
}

// Built after the gold counter, so the notice covers it too. The NoticePopup is a local, but its
// members refer to the engine's objects, so the references kept from it outlast this call.
void BuildAdNotice(MainScreens& s, RectTransform& root) {
    NoticePopup notice = BuildNoticePopup("AdNotAvailable", root,
                                          "No video available right now.\nPlease try again later.");
    s.adNotAvailable = notice.backdrop.gameObject();
    s.adNotAvailableClose = notice.close;
    ui::GrowInOnShow(notice.card.gameObject());
}

// Makes a picture for each emoji type, in the enum's order, so that a type's number is its index
// in emojiLibrary. The loop counts from 0 to Devil: a type added after Devil is left out until the
// bound is changed, and a gap in the numbers would break the match.
void BuildEmojiLibrary(MainScreens& s, RectTransform& root) {
    RectTransform& library = ui::Group("EmojiLibrary", root);
    for (int type = 0; type <= static_cast<int>(game::EmojiType::Devil); ++type) {
        s.emojiLibrary.emplace_back(ui::Picture("Emoji" + std::to_string(type), library,
                                                art::Emoji(static_cast<game::EmojiType>(type)),
                                                {96, 96}));
    }
    // The pictures are a store to take from and not a screen, so they are hidden for good here.
    // The library's own object is not kept in MainScreens, so the caller could not do it.
    library.gameObject().SetActive(false);
}
}  // namespace

// The gold counter follows the win and lose panels so that their dimming does not cover it, and
// the notice follows the counter so that it lies over everything before it.
MainScreens BuildMainScreens() {
    MainScreens s;
    engine::Canvas& canvas = engine::CreateCanvas("GameCanvas");
    RectTransform& root = Rect(canvas);
    s.canvas = canvas.gameObject();
    BuildMenu(s, root);
    BuildGamePanel(s, root);
    BuildTutorial(s, root);
    BuildWinPanel(s, root);
    BuildLosePanel(s, root);
    BuildGoldCounter(s, root);
    BuildAdNotice(s, root);
    BuildEmojiLibrary(s, root);
    // Hiding waits until all the builders have run, since it uses the references they fill in.
    // Pointers are listed so that the Refs are not copied. The menu, the gold counter, the coin
    // container and the tutorial guide stay active.
    for (auto* hidden :
         {&s.gamePanel, &s.winPanel, &s.losePanel, &s.tutorialPanel, &s.adNotAvailable}) {
        (*hidden)->SetActive(false);
    }
    return s;
}

// The picture is 1.1 units wide, just inside the racer's 1.2 unit emoji canvas. No sprite is set,
// so whoever makes one has to supply it.
engine::ObjectTemplate EmojiTemplate() {
    return engine::ObjectTemplate("Emoji", []() -> engine::GameObject& {
        RectTransform& rect = engine::CreateUiObject("Emoji");
        rect.sizeDelta = {1.1f, 1.1f};
        auto& image = rect.gameObject().AddComponent<engine::Image>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        return rect.gameObject();
    });
}

// The coin is 64 by 64, the same as the icon in the gold counter. It is created without a parent,
// so it has to be put under a canvas to show, and it ignores presses so that a coin in flight
// cannot block a button.
engine::ObjectTemplate CoinTemplate() {
    return engine::ObjectTemplate("Coin", []() -> engine::GameObject& {
        engine::RectTransform& rect = engine::CreateUiObject("FlyingCoin");
        rect.sizeDelta = {64, 64};
        auto& image = rect.gameObject().AddComponent<engine::Image>();
        image.sprite = art::Coin();
        image.raycastTarget = false;
        rect.gameObject().AddComponent<game::CoinCollectEff>();
        return rect.gameObject();
    });
}

}  // namespace content
