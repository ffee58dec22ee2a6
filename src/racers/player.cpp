/*
 * Carries a racer from placement through launch to stop. SetInfo places and dresses it, Move turns
 * an aim into a velocity on the rigid body, and HandleMoving ends the moving state through OnStop.
 * Alongside, FixedUpdate refreshes isTilt, and the collision callbacks note when contacts begin
 * and tell the aim control about bumps. Several steps are virtual, so a call made here can land in
 * a bot's override.
 */
#include "racers/player.h"

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "economy/skin_mn.h"
#include "frontend/sound_mn.h"
#include "frontend/vibrate_mn.h"
#include "game_base/layers.h"
#include "platform/audio/vibration_device.h"
#include "platform/ui/canvas.h"
#include "racers/direction_mn.h"
#include "racers/player_bot.h"
#include "racers/player_move_animation.h"
#include "racers/tutorial.h"

namespace game {

namespace {
constexpr float kProbeLength = 1.2f;

void SetCollideAnim(bool on) {
    // The player's model may carry no animation driver; then there is nothing to switch.
    if (auto& anim = GameManager::Instance->playerAnim)
        anim->PlayCollideAnim(on);
}
}  // namespace

void Player::Awake() {
    // The label and a canvas above it are both optional; lacking either, CanvasName is left as it
    // was.
    if (!txtName)
        return;
    if (Canvas* canvas = txtName->GetComponentInParent<Canvas>())
        CanvasName = canvas->gameObject();
}

void Player::SetInfo(vec3 position) {
    transform().SetPosition(position);
    SetName();
    // isBOT starts out true, so this assignment is what marks the human racer.
    isBOT = false;
    SetModel();
}

void Player::SetName() {}

void Player::SetModel() {
    SkinMN& catalogue = *SkinMN::Instance;
    Destroy(currModel);
    Skin& skin = catalogue.GetCurrentSkin();
    currModel = Instantiate(skin.model, &transform());
    currChair = Instantiate(catalogue.GetCurrentChair().model, &transform());
    // skin is a reference, so its model and name are taken before it goes to RemovePlayerSkin.
    skinName = skin.name;
    catalogue.RemovePlayerSkin(skin);
}

void Player::ShowCanMoveAnim(bool canMove) {
    if (canMoveImage)
        canMoveImage->SetActive(canMove);
}

// The racer turns only about the vertical, since y is dropped for the heading, while the velocity
// keeps y. A unit direction at powerRate 0.5 with the default MaxPower of 50 launches at 25 units
// a second.
void Player::Move(vec3 direction, float powerRate) {
    transform().SetRotation(LookRotation({direction.x, 0, direction.z}));
    vec3 velocity = direction * powerRate * MaxPower;
    rgBody->SetVelocity(velocity);
    if (TraceLog::Active()) {
        TraceLog::Emit(
            "launch",
            {{"racer", traceName}, {"vx", velocity.x}, {"vy", velocity.y}, {"vz", velocity.z}});
    }
    isMoving = true;
    ShowCanMoveAnim(false);
    StartRoutine(HandleMoving());
}

Routine Player::HandleMoving() {
    // Waits one frame, not the length of the slide, so the body can still be travelling when
    // OnStop runs.
    co_await NextFrame{};
    OnStop();
}

void Player::OnStop() {
    rgBody->drag = 2;
    isMoving = false;
    ShowCanMoveAnim(true);
    Tutorial::isThirdTurn = true;
}

void Player::Dead() {
    // Set before EndGame, so the cause is already known when the ending is handled.
    fell = true;
    GameManager::Instance->EndGame(false);
}

void Player::StartMove() {}

// Not a plain query: when isMoving is false it also brings the body to a halt, clearing both
// linear and angular velocity.
bool Player::IsMoving() {
    if (isMoving)
        return true;
    rgBody->SetVelocity(vec3(0));
    rgBody->SetAngularVelocity(vec3(0));
    return false;
}

void Player::FixedUpdate() {
    TiltProbe();
}

void Player::LateUpdate() {
    // The ring promises a launch: it hides before tap to play and once the race is decided too.
    if (auto& manager = GameManager::Instance)
        ShowCanMoveAnim(!isMoving && manager->IsRacing());
}

// Casts four level-with-the-chair rays in the order forward, back, left, right, and the first hit
// alone decides. A trap in front gives isTilt true even with a wall to the right; a barrier or
// wall hit first gives false, and no hit gives true.
void Player::TiltProbe() {
    const Transform& t = transform();
    const vec3 origin = t.position();
    // With nothing the rays could meet within their reach, all four would miss.
    const vec3 reach(kProbeLength);
    // Tests a cube reaching 1.2 units each way from the origin, which holds all four rays, so
    // skipping them cannot change the result.
    if (!Physics::AnyBoundsWithin(origin - reach, origin + reach, layerMask)) {
        isTilt = true;
        return;
    }
    for (vec3 direction : {t.forward(), -t.forward(), -t.right(), t.right()}) {
        auto hit = Physics::Raycast(origin, direction, kProbeLength, layerMask);
        if (!hit)
            continue;
        int layer = hit->gameObject->layer();
        isTilt = layer != layers::kBarrier && layer != layers::kWall;
        return;
    }
    isTilt = true;
}

void Player::NoteContactStart(const GameObject& other) {
    contactSince[other.InstanceId()] = Time::frameCount();
    if (TraceLog::Active()) {
        TraceLog::Emit("contact",
                       {{"racer", traceName}, {"other", other.name}, {"layer", other.layer()}});
    }
}

void Player::OnCollisionEnter(const Collision& collision) {
    GameObject& other = *collision.gameObject;
    NoteContactStart(other);
    // Only the first floor contact is swallowed, before any sound, vibration or cancelled aim;
    // later floor contacts count as bumps.
    if (!settled && other.layer() == layers::kFloor) {
        settled = true;
        return;
    }
    SoundMN::Collide();
    if (VibrateMN::Instance->Virate == 1)
        Handheld::Vibrate();
    isCollide = true;
    onceCollide = false;
    if (other.layer() != layers::kRacer && other.layer() != layers::kFloor)
        SetCollideAnim(true);
    if (!GameManager::Instance->player->isBOT && !onceCollide) {
        onceCollide = true;
        ShowCollisionEmoji(collision);
    }
    DirectionMN::Instance->OnPlayerCollide();
}

void Player::ShowCollisionEmoji(const Collision& collision) {
    GameObject& other = *collision.gameObject;
    if (PlayerBOT* bot = other.GetComponent<PlayerBOT>()) {
        // Up the track is +z: a bot at z 12 against a player at z 10 is ahead and gives Devil,
        // otherwise Smart.
        bool ahead = bot->transform().position().z > transform().position().z;
        UIManager::Instance->ShowEmoji(ahead ? EmojiType::Devil : EmojiType::Smart);
    }
    if (other.layer() == layers::kTrap || other.layer() == layers::kWall) {
        UIManager::Instance->ShowEmoji(collide == 0   ? EmojiType::Sad
                                       : collide == 1 ? EmojiType::Confuse
                                                      : EmojiType::Anger);
        // Trap and wall hits cycle Sad, Confuse, Anger: collide runs 0, 1, 2 and returns to 0 on
        // the third hit.
        if (++collide > 2)
            collide = 0;
    }
}

void Player::OnCollisionStay(const Collision& collision) {
    const GameObject& other = *collision.gameObject;
    if (other.layer() != layers::kTrap)
        return;
    // A lasting contact cancels only an aim that was already under way when it began: resting
    // against an obstacle must not keep the player from aiming again.
    auto since = contactSince.try_emplace(other.InstanceId(), Time::frameCount()).first->second;
    // try_emplace keeps the frame noted on entry, so a contact begun at frame 100 still reads 100
    // at frame 130; an object with no entry gets the current frame.
    if (DirectionMN::Instance->AimBeganBefore(since))
        DirectionMN::Instance->OnPlayerCollide();
}

void Player::OnCollisionExit(const Collision& collision) {
    // The other object may be null here, and then there is no id to erase by.
    if (collision.gameObject)
        contactSince.erase(collision.gameObject->InstanceId());
    isCollide = false;
    onceCollide = false;
    SetCollideAnim(false);
}

}  // namespace game
