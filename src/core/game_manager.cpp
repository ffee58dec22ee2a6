/*
 * Runs a match from setup to teardown. InitGame loads the layout, places the player and brings in
 * the bots through a timed routine, and StartGame sets everyone racing. EndGame moves the state to
 * FINISH and starts the routine that shows the win or lose screen and then clears the level away.
 * The stored level number picks the setup, and the state decides whether a call still counts.
 */
#include "core/game_manager.h"

#include <algorithm>
#include <string>

#include "ads/ads_manager_wrapper.h"
#include "ads/analytics_logger.h"
#include "core/camera_script.h"
#include "core/fog_color.h"
#include "core/pending_win.h"
#include "core/start_position.h"
#include "core/target_mn.h"
#include "core/ui_manager.h"
#include "frontend/sound_mn.h"
#include "game_base/store_keys.h"
#include "racers/player.h"
#include "racers/player_bot.h"
#include "racers/player_move_animation.h"
#include "racers/tutorial.h"

namespace game {

void GameManager::Awake() {
    // The base Awake has to run first, because the check below reads Instance. A manager that is
    // not the instance must not settle the win.
    Singleton<GameManager>::Awake();
    // Before any screen reads the level: a win the last run decided at the finish line and did
    // not live to save is the player's.
    if (Instance.get() == this)
        settledLevel = PendingWin::Settle(*levelData);
}

void GameManager::Start() {
    if (AdsManagerWrapper::Instance) {
        AdsManagerWrapper::Instance->ShowBanner(AdPosition::Bottom, AdSize::SmartBanner);
    }
    // Reports the win settled in Awake. A settled level 3 is logged as Level_3_Completed, the
    // number that was won and not the one stored since.
    if (settledLevel != 0 && AnalyticsLogger::ins) {
        AnalyticsLogger::ins->LogEvent("Level_" + std::to_string(settledLevel) + "_Completed");
    }
}

void GameManager::SetState(GameState next) {
    state = next;
    TraceLog::Emit("state", {{"state", ToString(state)}});
}

void GameManager::InitGame() {
    SetState(GameState::START);
    FogColor::Instance->ChangeFogColor();
    LoadLevel();
    // Placing the player reads StartPosition::Instance, which must exist by this point.
    CreatePlayer();
    // With no level stored yet the player races without bots: the tutorial and the play button
    // show at once. Otherwise the button waits until the bots are in place.
    if (Store::GetInt(keys::level, 0) != 0) {
        botRoutine = StartRoutine(InstantiateBots());
        return;
    }
    UIManager::Instance->tutorial->SetActive(true);
    UIManager::Instance->ShowPlayButton(true);
}

void GameManager::LoadLevel() {
    currlevel = Instantiate(levelData->GetcurrLevelMap(), Environment);
}

void GameManager::CreatePlayer() {
    player = Instantiate(prePlayer, Environment);
    player->SetInfo(StartPosition::Instance->playerPos->transform().position());
    // Each level creates a new racer, so the camera has to be pointed at it again.
    CameraScript::Instance->player = player->gameObject();
    InitAnimator();
}

void GameManager::InitAnimator() {
    // Cleared first so that no reference to the previous racer's animation remains. With several
    // animators, the last one visited decides the result.
    playerAnim = {};
    for (Animator* animator : player->GetComponentsInChildren<Animator>()) {
        playerAnim = animator->GetComponent<PlayerMoveAnimation>();
    }
}

void GameManager::CreateBOT() {
    botRoutine = StartRoutine(InstantiateBots());
}

Routine GameManager::InstantiateBots() {
    co_await WaitForSeconds{0.5};
    // Level 2 has one bot, other levels two, so ListBOTPos needs at least two places; at() throws
    // if one is missing.
    botNum = Store::GetInt(keys::level, 0) == 2 ? 1 : 2;
    // The counter is a member, so two of these routines running at once would disturb each other.
    // With two bots they appear after 0.5 and 1 second, and the play button after 1.5.
    for (i = 0; i < botNum; ++i) {
        StartPosition::Instance->ShowParticles(i);
        PlayerBOT& bot = Instantiate(preBOT, Environment);
        bot.traceName = "bot" + std::to_string(i);
        bot.SetInfo(
            StartPosition::Instance->ListBOTPos.at(static_cast<size_t>(i))->transform().position());
        ListBOT.emplace_back(bot);
        TraceLog::Emit("bot", {{"i", i}, {"skin", bot.skinName}});
        co_await WaitForSeconds{0.5};
    }
    UIManager::Instance->ShowPlayButton(true);
}

void GameManager::StartGame() {
    SetState(GameState::PLAYING);
    StartBOT();
    UIManager::Instance->Show(UIManager::Instance->gameUI);
}

void GameManager::StartPlaying() {
    StartGame();
}

void GameManager::StartBOT() {
    for (auto& bot : ListBOT)
        bot->StartMove();
}

void GameManager::PlayerMove(vec3 direction, float powerRate) {
    // During the tutorial's first turn a launch counts only if it points forward, along positive
    // z; others are ignored.
    if (!Tutorial::isFirstTurn || direction.z > 0)
        player->Move(direction, powerRate);
}

void GameManager::UpdatePlayerDireciton(vec3 direction) {
    // The name canvas is moved out of the racer before it turns, so the name does not tilt along
    // with it.
    ChangeCanvasParent(Environment->transform());
    Transform& racer = player->transform();
    racer.SetForward({direction.x, 0, direction.z});
    // The tilt grows with the length of the aim: 0.5 gives 10 degrees, 1 gives 20. Setting the
    // forward direction first replaces the previous rotation, so repeated calls do not add up.
    racer.Rotate({-20.0f * glm::length(direction), 0, 0});
}

void GameManager::ResetPlayerDirection() {
    Transform& racer = player->transform();
    vec3 angles = racer.eulerAngles();
    // Takes away the tilt but keeps the heading that was aimed.
    racer.SetEulerAngles({0, angles.y, angles.z});
}

void GameManager::ChangeCanvasParent(Transform& parent) {
    // Passing true keeps the canvas where it is in the world while its parent changes.
    player->CanvasName->transform().SetParent(&parent, true);
}

bool GameManager::IsPlayerMoving() {
    return player->IsMoving();
}

bool GameManager::IsRacing() const {
    // A win is decided at the finish line; EndGame(true) only comes after the celebration.
    bool playerArrived = TargetMN::Instance && TargetMN::Instance->isWin;
    return state == GameState::PLAYING && !playerArrived;
}

void GameManager::EndGame(bool isWin) {
    // The first result stands. Once a win is called, a later EndGame(false) during the two-second
    // wait does nothing.
    if (state == GameState::FINISH)
        return;
    SetState(GameState::FINISH);
    TraceLog::Emit("end", {{"win", isWin}});
    StartRoutine(IEEndGame(isWin));
}

Routine GameManager::IEEndGame(bool isWin) {
    if (isWin) {
        co_await WaitForSeconds{2.0};
        WinGame();
    } else {
        GameOver();
    }
    // Clearing away comes after the result screen is up; a loss gets here without the two-second
    // wait.
    Reset();
}

void GameManager::WinGame() {
    // The reward the win panel owes is saved with the level advance, or neither is; the win
    // pending since the finish line goes in the same save.
    engine::Store::Transaction levelAndReward;
    SoundMN::Win();
    // The panel is shown before the level advances, so a level number read while showing it is
    // still the one just won.
    UIManager::Instance->Show(UIManager::Instance->winUI);
    levelData->UpdateCurrLevel();
    PendingWin::Clear();
}

void GameManager::GameOver() {
    // A racer that reached the finish and died before the win was called has lost.
    PendingWin::Clear();
    SoundMN::Lose();
    UIManager::Instance->Show(UIManager::Instance->loseUI);
    if (AnalyticsLogger::ins) {
        // The default of 1 makes a loss before any level is stored count as Level_1_Failed,
        // whereas GetLevel gives 0 in that case.
        AnalyticsLogger::ins->LogEvent("Level_" + std::to_string(Store::GetInt(keys::level, 1)) +
                                       "_Failed");
    }
}

void GameManager::Reset() {
    Destroy(currlevel);
    // Racers may already have been destroyed during the race, so each reference is checked before
    // use.
    if (player)
        Destroy(player->gameObject());
    for (auto& bot : ListBOT) {
        if (bot)
            Destroy(bot->gameObject());
    }
    ListBOT.clear();
}

void GameManager::DeactivateEnvironment() {
    // Stopped before the list is emptied; otherwise the routine could add another bot or show the
    // play button after the teardown.
    StopRoutine(botRoutine);
    for (auto& bot : ListBOT) {
        if (bot)
            Destroy(bot->gameObject());
    }
    ListBOT.clear();
    Destroy(currlevel);
    if (player)
        Destroy(player->gameObject());
}

void GameManager::RemoveBOT(PlayerBOT& playerBOT) {
    auto found = std::find_if(ListBOT.begin(), ListBOT.end(),
                              [&](const Ref<PlayerBOT>& b) { return b == &playerBOT; });
    // A bot no longer in the list has been removed before, so a repeated call does not destroy it
    // twice.
    if (found == ListBOT.end())
        return;
    ListBOT.erase(found);
    Destroy(playerBOT.gameObject());
}

void GameManager::Slip_lvl() {
    levelData->UpdateCurrLevel();
}

int GameManager::GetLevel() {
    return Store::GetInt(keys::level, 0);
}

void GameManager::GenerateRandomNames() {
    auto& order = player->UniqueRandomList;
    for (int n = 0; n < static_cast<int>(player->botNames.size()); ++n)
        order.push_back(n);
    // Shuffles by sorting: each index is paired with a random Guid and the pairs are ordered by
    // it, so each index keeps its place in the list exactly once per entry.
    std::vector<std::pair<Guid, int>> keyed;
    keyed.reserve(order.size());
    for (int index : order)
        keyed.emplace_back(Random::NewGuid(), index);
    std::sort(keyed.begin(), keyed.end());
    order.clear();
    for (auto& [key, index] : keyed)
        order.push_back(index);
}

// Returns an index into the shuffled names, not a name. With the order 2, 0, 1 and botID 1 the
// result is 0; callers must handle -1.
int GameManager::AssignBotName() {
    const auto& order = player->UniqueRandomList;
    int at = PlayerBOT::botID;
    // An index the list does not hold would read past its end; there is no name to give then.
    if (at < 0 || at >= static_cast<int>(order.size()))
        return -1;
    return order[static_cast<size_t>(at)];
}

}  // namespace game
