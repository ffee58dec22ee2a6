#pragma once

#include <memory>
#include <vector>

#include "core/level_data.h"
#include "game_base/engine_access.h"
#include "game_base/game_state.h"
#include "game_base/singleton.h"

namespace game {

class Player;
class PlayerBOT;
class PlayerMoveAnimation;

// The match controller: sets up one level at a time, starts it, launches and tilts the player's
// racer for the aim control, ends the level exactly once and tears it down.
class GameManager : public Singleton<GameManager> {
public:
    Ref<GameObject> Environment;
    Template<Player> prePlayer;
    Template<PlayerBOT> preBOT;
    std::shared_ptr<LevelData> levelData;

    Ref<Player> player;
    std::vector<Ref<PlayerBOT>> ListBOT;
    Ref<GameObject> currlevel;
    GameState state = GameState::NONE;
    Ref<PlayerMoveAnimation> playerAnim;

    void Awake() override;
    void Start() override;

    void InitGame();
    void StartGame();
    void StartPlaying();
    void PlayerMove(vec3 direction, float powerRate);
    void UpdatePlayerDireciton(vec3 direction);
    void ResetPlayerDirection();
    void ChangeCanvasParent(Transform& parent);
    bool IsPlayerMoving();
    // True from tap to play until the race is decided: the player's racer in the finish, or any
    // ending. Only then may the player aim and launch.
    bool IsRacing() const;
    void EndGame(bool isWin);
    void RemoveBOT(PlayerBOT& playerBOT);
    void DeactivateEnvironment();
    void Slip_lvl();
    int GetLevel();
    int AssignBotName();
    void InitAnimator();

private:
    void SetState(GameState next);
    void LoadLevel();
    void CreatePlayer();
    void CreateBOT();
    Routine InstantiateBots();
    void StartBOT();
    Routine IEEndGame(bool isWin);
    void WinGame();
    void GameOver();
    void Reset();
    void GenerateRandomNames();

    int botNum = 0;
    int i = 0;
    // The level whose win the last run decided but did not live to save; its completion is
    // logged when the manager starts. 0: none.
    int settledLevel = 0;
    // Kept so that tearing the level down also stops bots that are still on their way.
    RoutineHandle botRoutine;
};

}  // namespace game
