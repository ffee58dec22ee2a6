/*
 * Keeps a bot launching in a cycle: StartMove runs a routine that waits, picks a way and calls
 * Move, and OnStop starts the next round until the player has won. The way lives in fields because
 * Probe casts along the current direction on each frame of the sweep. Close to the finish
 * FixedUpdate changes the wait and the power. botID is shared by all bots, raised in SetName and
 * lowered in OnDestroy.
 */
#include "racers/player_bot.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/target_mn.h"
#include "economy/skin_mn.h"

namespace game {

namespace {
constexpr float kNearFinish = 20.0f;
constexpr float kSweepStep = 20.0f;

// Zero degrees is straight up the track, (0, 0, 1), and positive angles lean towards +x.
vec3 DirectionAt(float degrees) {
    float radians = glm::radians(degrees);
    return {std::sin(radians), 0, std::cos(radians)};
}
}  // namespace

void PlayerBOT::SetInfo(vec3 position) {
    Player::SetInfo(position);
    // Set after the base call, so it holds whatever that call left in the flag.
    isBOT = true;
}

void PlayerBOT::SetName() {
    botID = botID + 1;
}

void PlayerBOT::SetModel() {
    SkinMN& catalogue = *SkinMN::Instance;
    Destroy(currModel);
    Skin& skin = catalogue.GetRandomSkin(botID);
    currModel = Instantiate(skin.model, &transform());
    currChair = Instantiate(catalogue.GetRandomChairs().model, &transform());
    skinName = skin.name;
}

void PlayerBOT::OnStop() {
    Player::OnStop();
    // Without a TargetMN the player counts as not arrived, and the bot launches again.
    bool playerArrived = TargetMN::Instance && TargetMN::Instance->isWin;
    if (!playerArrived)
        StartMove();
}

void PlayerBOT::Dead() {
    GameManager::Instance->RemoveBOT(*this);
}

void PlayerBOT::StartMove() {
    StartRoutine(IEStartMove());
}

void PlayerBOT::OnDestroy() {
    botID = botID - 1;
}

// No sound, vibration, emoji or animation for a bot's own contacts.
void PlayerBOT::OnCollisionEnter(const Collision& collision) {
    NoteContactStart(*collision.gameObject);
}

void PlayerBOT::FixedUpdate() {
    if (!TargetMN::Instance)
        return;
    float distance =
        glm::distance(transform().position(), TargetMN::Instance->transform().position());
    if (distance < kNearFinish) {
        minCoolTime = 1;
        MaxPower = 12;
    }
}

// The identity rotation keeps the box square to the world axes while the sweep turns its
// direction.
std::optional<RaycastHit> PlayerBOT::Probe() const {
    return Physics::BoxCast(transform().position(), halfSize, quat(1, 0, 0, 0), direction,
                            maxDistance, layerTrap);
}

Routine PlayerBOT::IEStartMove() {
    co_await WaitForSeconds{Random::Range(minCoolTime, maxCoolTime)};
    direction = {0, 0, 1};
    angle = 0;
    deltaAngle = 0;
    if (std::optional<RaycastHit> hit = Probe()) {
        firstOb = hit->gameObject;
        float bx = transform().position().x;
        // Near the middle or far out at -x the sweep starts towards +x, and far out at +x towards
        // -x. In between it turns away from the obstacle's body: a bot at x = 2 facing one at x =
        // 3 steps by -20.
        if (std::abs(bx) < 1 || bx < -4.5f) {
            deltaAngle = kSweepStep;
        } else if (bx > 4.5f) {
            deltaAngle = -kSweepStep;
        } else {
            Transform& body =
                hit->rigidbody ? hit->rigidbody->transform() : hit->collider->transform();
            deltaAngle = body.position().x > bx ? -kSweepStep : kSweepStep;
        }
        // Goes on while the first obstacle is still the one hit; a different object ends the sweep
        // too. With maxAngle 50 the angle runs 20, 40, then 60 is over the limit, so it returns to
        // 0 and goes on to -20 and -40.
        while (angle < maxAngle) {
            hit = Probe();
            if (!hit || !(firstOb == hit->gameObject))
                break;
            angle += deltaAngle;
            if (std::abs(angle) > maxAngle) {
                deltaAngle = -deltaAngle;
                angle = 0;
            }
            direction = DirectionAt(angle);
            co_await NextFrame{};
        }
    }
    firstOb = {};
    float r = Random::Range(0.4f, 1.0f);
    // A straight launch gets a random power from 0.4 to 1, a turned one a fixed 0.4.
    Move(direction, angle == 0 ? r : 0.4f);
}

}  // namespace game
