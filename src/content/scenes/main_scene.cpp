/*
 * Puts the race scene together and connects its parts. BuildMainScene takes the shared content
 * first, sets up layers, light and scenery, and gathers the game's managers on one object. It then
 * builds the screens, and WireScreens adds the components that run them and binds the buttons to
 * those components. Templates for racers, coins, emoji and popups are handed over as templates, so
 * the managers and screens can make objects from them later. The cameras and the aim come last.
 */
#include "content/scenes/main_scene.h"

#include <memory>

#include "ads/ads_handler.h"
#include "content/art/catalogue_art.h"
#include "content/art/scenery.h"
#include "content/components/animated_button.h"
#include "content/components/follow_player.h"
#include "content/components/hazard_sounds.h"
#include "content/components/in_game_restart.h"
#include "content/components/one_press_at_a_time.h"
#include "content/components/race_ad_pause.h"
#include "content/scenes/main_screens.h"
#include "content/scenes/player_name.h"
#include "content/scenes/racer_templates.h"
#include "content/scenes/run_content.h"
#include "content/scenes/settings_popup.h"
#include "content/scenes/shop_panel.h"
#include "core/camera_mn.h"
#include "core/camera_script.h"
#include "core/fog_color.h"
#include "core/game_manager.h"
#include "core/main_menu.h"
#include "core/ui_manager.h"
#include "economy/show_gold.h"
#include "economy/skin_mn.h"
#include "economy/user_data.h"
#include "economy/win_level.h"
#include "frontend/show_ui_panel.h"
#include "frontend/sound_mn.h"
#include "frontend/vibrate_mn.h"
#include "game_base/layers.h"
#include "game_base/store_keys.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/world.h"
#include "racers/direction_mn.h"
#include "racers/game_play_counter.h"
#include "racers/input_control.h"
#include "racers/player.h"
#include "racers/tutorial.h"

namespace content {

namespace {
using namespace engine;

const Color kDaylight = Hex(0xbfe3ff);
const Color kDusk = Hex(0xf7b98b);

// Layer 5 is only for the aim surface: it touches nothing. The floor pads touch only racers.
void SetUpLayers() {
    // Goes through all 32 layers, including the two layers themselves. A pad therefore ignores the
    // floor, the traps and other pads and still meets racers, while the aim surface ignores racers
    // as well.
    for (int layer = 0; layer < 32; ++layer) {
        Physics::IgnoreLayerCollision(game::layers::kAimSurface, layer);
        if (layer != game::layers::kRacer)
            Physics::IgnoreLayerCollision(game::layers::kPad, layer);
    }
}

// The managers share one object, to which BuildMainScene and WireScreens later add the game
// manager, the ad pause and the UI manager.
GameObject& BuildManagers(RunContent& content) {
    GameObject& managers = CreateGameObject("Managers");
    managers.AddComponent<game::UserData>();
    managers.AddComponent<game::SkinMN>().Data = BuildCatalogue();
    auto& fog = managers.AddComponent<game::FogColor>();
    fog.fogColor = {kDaylight, kDusk};
    // The audio source is made before the sound manager so that it can be handed over on the next
    // lines.
    auto& source = managers.AddComponent<AudioSource>();
    auto& sounds = managers.AddComponent<game::SoundMN>();
    sounds.audioSource = source;
    content.sounds.AssignTo(sounds);
    managers.AddComponent<HazardSounds>().clips = content.sounds.hazards;
    managers.AddComponent<game::VibrateMN>();
    return managers;
}

void BuildLight() {
    GameObject& sun = CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>().intensity = 0.85f;
    RenderSettings::SetAmbientColor(Hex(0x505a70));
    RenderSettings::SetFog(true);
    // Fog begins 30 units from the camera and is complete at 95.
    RenderSettings::SetFogRange(30, 95);
}

GameObject& BuildPlayCamera() {
    GameObject& cameraObject = CreateGameObject("PlayCamera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.1f, 7.8f, -74.6f});
    cameraObject.transform().SetEulerAngles({36, 0, 0});
    auto& camera = cameraObject.AddComponent<Camera>();
    // Wide and far enough back that the whole start grid with the bots' labels stays in a
    // portrait view, and so does the player's racer with its label and emoji against a side wall
    // (the follow keeps the camera within 2.5 units of the centre line).
    camera.fieldOfView = 72;
    // The shop's preview stand has a camera of its own.
    camera.cullingMask = kAllLayers & ~(1u << game::layers::kPreviewStage);
    cameraObject.AddComponent<SkyMatchesFog>();
    cameraObject.AddComponent<game::CameraScript>().offset = {0, 9.2f, -8.6f};

    // A thin trigger just in front of the lens: a press anywhere on the track starts an aim.
    GameObject& surface = CreateGameObject("AimSurface", &cameraObject.transform());
    surface.SetLayer(game::layers::kAimSurface);
    // At 0.6 units a 72-degree view spans about 0.87 units (2 x 0.6 x tan 36), so the box of 4 by
    // 4 fills it with room to spare for wide windows. As a child of the camera it stays in front
    // of the lens wherever the camera goes.
    surface.transform().SetLocalPosition({0, 0, 0.6f});
    auto& box = surface.AddComponent<BoxCollider>();
    box.SetSize({4, 4, 0.02f});
    // A trigger, so the surface never acts as a solid wall travelling with the camera.
    box.isTrigger = true;
    surface.AddComponent<game::InputControl>();
    return cameraObject;
}

void BuildAim() {
    GameObject& aim = CreateGameObject("Aim");
    aim.AddComponent<FollowPlayer>();
    auto& line = aim.AddComponent<LineRenderer>();
    line.width = 0.32f;
    line.color = Hex(0xffe14d, 0.95f);
    auto& direction = aim.AddComponent<game::DirectionMN>();
    // The direction component draws with the line on its own object, so the two are made and
    // removed together.
    direction.powerLine = line;
}

void BuildCameraRig() {
    GameObject& rig = CreateGameObject("CameraRig");
    rig.AddComponent<FollowCamera>();
    rig.AddComponent<game::CameraMN>().virtualCamera = rig.GetComponent<FollowCamera>();
    // Closed only after both components are on it and linked. Until the rig is opened, the play
    // camera's own CameraScript is the one in charge.
    rig.SetActive(false);
}

// Puts the opener on the button's own object and gives it the template and the container for the
// panel. Nothing of the panel is built here.
void OpensPanel(Button& button, const Ref<GameObject>& container, ObjectTemplate panel) {
    auto& opener = button.gameObject().AddComponent<game::ShowUIPanel>();
    opener.UIContainer = container;
    opener.panel = std::move(panel);
}

// Expects finished screens, as it uses their references without testing them. Listeners that
// outlive this call take their own copies of the references they need, because the screens struct
// belongs to the caller and is gone once the scene is built.
void WireScreens(const MainScreens& s, GameObject& managers) {
    auto& ui = managers.AddComponent<game::UIManager>();
    ui.gameUI = s.gamePanel;
    ui.winUI = s.winPanel;
    ui.loseUI = s.losePanel;
    // This is the menu panel's object, which gets its GamePlayCounter component a few lines below.
    ui.gamePlayCounter = s.menuPanel;
    ui.tutorial = s.tutorialPanel;
    ui.adNot_Available = s.adNotAvailable;
    ui.emoji = EmojiTemplate();
    ui.emojiz = s.emojiLibrary;

    auto& counter = s.menuPanel->AddComponent<game::GamePlayCounter>();
    counter.tapToPlayButton = s.tapToPlayButton;
    Animate(*s.playButton, counter, &game::GamePlayCounter::TapToPlay);

    auto& menu = s.menuPanel->AddComponent<game::MainMenu>();
    menu.txtLevel = s.levelLabel;
    Ref<game::MainMenu> menuRef = menu;
    Ref<InputField> field = s.nameField;
    // A saved name is shown in the field and above the player's racer.
    s.nameField->SetTextWithoutNotify(Store::GetString(game::keys::playerName, ""));
    // Ends an edit in two steps: the menu takes the new name from the field, and then the label
    // above the racer is written from ShownPlayerName. The order matters, as the label would
    // otherwise be written before the change. The text passed in goes unused because the menu
    // reads the field itself.
    s.nameField->onEndEdit.AddListener([menuRef, field](const std::string&) {
        if (!menuRef || !field)
            return;
        menuRef->OnChangeName(*field);
        auto& manager = game::GameManager::Instance;
        // The field can be edited while no player exists, and then there is no label to rewrite.
        if (manager && manager->player)
            WriteName(*manager->player->txtName, ShownPlayerName());
    });

    // Unlike the other components bound here, InGameRestart is not added in this function: the
    // game panel must already carry it.
    Animate(*s.gameRestartButton, *s.gamePanel->GetComponent<InGameRestart>(),
            &InGameRestart::Restart);
    Animate(*s.restartButton, ui, &game::UIManager::Restart);
    Animate(*s.skipLevelButton, ui, &game::UIManager::LvlSkip_by_AD);
    Animate(*s.doubleGoldButton, ui, &game::UIManager::Double_Gold_by_AD);
    // A separate reference for the listener to keep, tested at the press in case the notice has
    // been destroyed.
    Ref<GameObject> notice = s.adNotAvailable;
    Animate(*s.adNotAvailableClose, [notice] {
        if (notice)
            notice->SetActive(false);
    });

    auto& reward = s.winPanel->AddComponent<game::WinLevel>();
    reward.UIContainer = s.coinContainer;
    reward.preCoinEff = CoinTemplate();
    reward.targetCoin = s.goldIcon;
    reward.startCoin = s.startCoin;
    reward.txtLevel = s.winLevelLabel;
    reward.txtPrice = s.rewardLabel;
    reward.txtPrice2 = s.doubleRewardLabel;
    // The same notice that the UI manager holds, so one close button serves both.
    reward.adNot_Available = s.adNotAvailable;
    Animate(*s.menuButton, reward, &game::WinLevel::BackMainMenu);
    // The handlers sit on the result panels themselves, so they are switched on and off together
    // with the panel they belong to.
    s.winPanel->AddComponent<game::Ads_Handler>().adType = game::AdType::Interstitial;
    s.losePanel->AddComponent<game::Ads_Handler>().adType = game::AdType::Interstitial;

    s.goldLabel->gameObject().AddComponent<game::ShowGold>();

    OpensPanel(*s.settingsButton, s.canvas, SettingsPopupTemplate());
    OpensPanel(*s.shopButton, s.canvas, ShopPanelTemplate());
    // Takes the ButtonAnimation of the three menu buttons. They are looked up here and now, so a
    // button must have its animation before this loop runs.
    auto& presses = s.menuPanel->AddComponent<OnePressAtATime>();
    for (const Ref<Button>& button : {s.playButton, s.shopButton, s.settingsButton})
        presses.buttons.emplace_back(button->GetComponent<game::ButtonAnimation>());

    // Goes on the guide object, not on the tutorial panel that the UI manager was given above.
    auto& tutorial = s.tutorialGuide->AddComponent<game::Tutorial>();
    tutorial.tutText = s.tutorialText;
    tutorial.tut_Feedback_Text = s.feedbackTexts;
    tutorial.Tutorial_Img = s.tutorialHand;
    tutorial.empty_panel = s.emptyPanel;
}
}  // namespace

void BuildMainScene() {
    // Held by reference: the content belongs to the run, not to this scene, and building the scene
    // again uses it anew.
    RunContent& content = LoadRunContent();
    SetUpLayers();
    BuildLight();
    BuildScenery();
    GameObject& managers = BuildManagers(content);
    GameObject& environment = CreateGameObject("Environment");
    // The game manager is added after the user data, skins and sounds on the same object, and gets
    // its racers as templates and its levels from the run's content.
    auto& gameManager = managers.AddComponent<game::GameManager>();
    gameManager.Environment = environment;
    gameManager.prePlayer = PlayerTemplate();
    gameManager.preBOT = BotTemplate();
    gameManager.levelData = content.levels;
    managers.AddComponent<RaceAdPause>();
    // The tutorial wakes with the screens, before the aim control that reads it as it wakes.
    MainScreens screens = BuildMainScreens();
    // Needs the managers object as well as the screens, since the UI manager is added to it here.
    WireScreens(screens, managers);
    BuildPlayCamera();
    BuildCameraRig();
    BuildAim();
}

}  // namespace content
