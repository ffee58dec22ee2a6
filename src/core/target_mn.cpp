/*
 * Turns the first tagged racer to enter a trigger into the level's result. A bot ends the level as
 * lost on the spot. The player starts a chain of routines in which each starts the next: the move
 * to the resting point, the turn, then the camera swing, which starts the timed win beside itself.
 * That last step reads the `player` member stored on entry, while the move and the turn are handed
 * the racer as an argument.
 */
#include "core/target_mn.h"

#include <algorithm>

#include "core/camera_script.h"
#include "core/game_manager.h"
#include "core/pending_win.h"
#include "core/ui_manager.h"
#include "game_base/store_keys.h"
#include "racers/player.h"
#include "racers/player_move_animation.h"
#include "racers/tutorial.h"

namespace game {

namespace {
constexpr float kArrivedDistance = 0.5f;

// Clamped so that a routine running past `time` never overshoots its goal; `time` must not be
// zero.
float Fraction(float elapsed, float time) {
    return std::clamp(elapsed / time, 0.0f, 1.0f);
}

void TraceArrival(const GameObject& racer) {
    if (const Player* arriving = racer.GetComponent<Player>())
        TraceLog::Emit("finish", {{"racer", arriving->traceName}});
}
}  // namespace

void TargetMN::OnTriggerEnter(Collider& other) {
    GameObject& arriving = other.gameObject();
    // The win is the player's from here: saved first, so that a game closed during the
    // celebration keeps it.
    if (arriving.CompareTag("Player"))
        PendingWin::Record();
    if (arriving.CompareTag("Player") || arriving.CompareTag("Bot"))
        TraceArrival(arriving);
    if (arriving.CompareTag("Player")) {
        player = arriving.GetComponent<Player>();
        // The upper bound is exclusive, so the draw is 0 or 1 and each emoji has an even chance.
        UIManager::Instance->ShowEmoji(Random::Range(0, 2) == 1 ? EmojiType::Love
                                                                : EmojiType::Smile);
        isWin = true;
        player->rgBody->SetVelocity(vec3(0));
        conffetti->SetActive(true);
        if (Store::GetInt(keys::level, 0) == 0) {
            Tutorial::ins->Tutorial_Img->SetActive(false);
            Tutorial::ins->empty_panel->SetActive(true);
        }
        StartRoutine(PlayerMove(player));
        // With the collider off, a racer arriving later cannot change the result or start a second
        // chain.
        DisarmTrigger();
    } else if (arriving.CompareTag("Bot")) {
        GameManager::Instance->EndGame(false);
        DisarmTrigger();
    }
}

void TargetMN::DisarmTrigger() {
    if (auto* trigger = GetComponent<Collider>())
        trigger->SetEnabled(false);
}

Routine TargetMN::PlayerMove(Ref<Player> racer) {
    const float time = 6;
    float elapsedTime = 0;
    while (racer && glm::distance(racer->transform().position(),
                                  targetPos->transform().position()) > kArrivedDistance) {
        Transform& t = racer->transform();
        vec3 p = t.position();
        vec3 q = targetPos->transform().position();
        // The step is a share of the gap still left, not of the whole path, so the pace is not
        // even: at 1.5 s a frame covers 0.25 of the remainder, at 3 s half of it.
        t.SetPosition(p + (q - p) * Fraction(elapsedTime, time));
        elapsedTime += Time::fixedDeltaTime();
        t.LookAt(q);
        co_await NextFrame{};
    }
    if (racer)
        racer->rgBody->SetVelocity(vec3(0));
    // Started even when the racer is gone, so the camera swing still follows.
    StartRoutine(PlayerRotate(racer));
}

Routine TargetMN::PlayerRotate(Ref<Player> racer) {
    const float time = 2;
    float elapsedTime = 0;
    if (racer) {
        vec3 p = racer->transform().position();
        racer->transform().SetPosition({0, p.y, p.z});
    }
    // The turn starts from the target's own quaternion y read as a yaw in degrees.
    const quat from = EulerToQuat({0, transform().rotation().y, 0});
    const quat halfTurn = EulerToQuat({0, 180, 0});
    // A quaternion and its negative are the same rotation; picking the sign nearer to `from` makes
    // the blend take the shorter way round.
    const quat to = glm::dot(from, halfTurn) < 0 ? -halfTurn : halfTurn;
    while (elapsedTime < time && racer) {
        float t = Fraction(elapsedTime, time);
        // A weighted sum of two unit quaternions is generally shorter than unit length, hence the
        // normalising.
        racer->transform().SetRotation(glm::normalize(from * (1 - t) + to * t));
        elapsedTime += Time::fixedDeltaTime();
        co_await NextFrame{};
    }
    StartRoutine(CameraMove());
}

Routine TargetMN::CameraMove() {
    GameManager& manager = *GameManager::Instance;
    // The racer may have died meanwhile; then there is nobody to celebrate.
    if (manager.player && !manager.player->isBOT && manager.playerAnim)
        manager.playerAnim->PlayWinAnim();
    Ref<GameObject> cameraObject = CameraScript::Instance->gameObject();
    CameraScript::Instance->SetEnabled(false);
    float elapsedTime = 0;
    const float time = 6;
    // Not awaited: the win comes about 1 s into the swing, which carries on meanwhile.
    StartRoutine(WinPanel());
    while (elapsedTime < time) {
        Transform& camera = cameraObject->transform();
        vec3 c = camera.position();
        // Keeps the camera's own x, so only height and depth change.
        vec3 d{c.x, 2.5f, -10.0f};
        camera.SetPosition(c + (d - c) * Fraction(elapsedTime, time));
        elapsedTime += Time::fixedDeltaTime();
        co_await NextFrame{};
    }
}

Routine TargetMN::WinPanel() {
    co_await WaitForSeconds{1.0};
    if (player && !player->isBOT)
        GameManager::Instance->EndGame(true);
}

}  // namespace game
