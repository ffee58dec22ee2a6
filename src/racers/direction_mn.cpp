/*
 * A press stores the pointer's world point, each drag turns the distance from it into a pull and
 * redraws the power line, and the release passes direction and power to the game manager. linePos
 * is the line's origin and lastPos its pulled end, so linePos - lastPos is the launch vector
 * throughout. isBeginDrag means a press was accepted and isDrag that it has been dragged; a
 * release without a drag launches nothing. A collision or the end of the race drops the aim.
 */
#include "racers/direction_mn.h"

#include "core/game_manager.h"
#include "game_base/store_keys.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "racers/player.h"
#include "racers/tutorial.h"

namespace game {

namespace {
constexpr float kPointerDepth = 5.0f;
constexpr float kFirstTurnPull = 1.2f;
constexpr vec3 kNamePanelOffset{0, 2.7f, 0};

// A zero pull has no direction, and dividing by its length would give NaN.
vec3 NormalizedOrZero(vec3 v) {
    float length = glm::length(v);
    return length > 0 ? v / length : vec3(0);
}
}  // namespace

void DirectionMN::Awake() {
    Singleton::Awake();
    InitLine(transform().position());
}

// Both ends on one point give the line no length, so nothing of an old pull stays visible. The
// height comes from posY, not from the position.
void DirectionMN::InitLine(vec3 position) {
    linePos = {position.x, posY, position.z};
    powerLine->SetPosition(0, linePos);
    powerLine->SetPosition(1, linePos);
}

// Press and drag must be projected at the same depth, or their difference would not measure the
// pull.
vec3 DirectionMN::GetWorldPos() const {
    vec3 pointer = Input::mousePosition();
    return Camera::main()->ScreenToWorldPoint({pointer.x, pointer.y, kPointerDepth});
}

void DirectionMN::OnDown() {
    // Before tap to play and once the race is decided a press neither brakes nor aims.
    GameManager& manager = *GameManager::Instance;
    // IsMoving is more than a query: when it returns false it has also zeroed the racer's
    // velocity, and that is the brake. It stands last so that the brake works only during a race.
    if (!manager.IsRacing() || !manager.player || manager.player->IsMoving())
        return;
    isBeginDrag = true;
    aimFrame = Time::frameCount();
    InitLine(transform().position());
    startTouchPos = GetWorldPos();
}

void DirectionMN::OnDrag() {
    if (!isBeginDrag)
        return;
    Ref<Player>& player = GameManager::Instance->player;
    if (!player)
        return;
    if (!GameManager::Instance->IsRacing()) {
        CancelAim();
        return;
    }
    isDrag = true;
    vec3 c = GetWorldPos();
    if (Store::GetInt(keys::level, 0) == 0 && Tutorial::isFirstTurn) {
        StraightPull(c);
    } else {
        UpdatePowerLine(c);
        if (player->isTilt)
            GameManager::Instance->UpdatePlayerDireciton(linePos - lastPos);
    }
    if (Tutorial::isThirdTurn)
        Tutorial::isThirdTurn = false;
}

void DirectionMN::UpdatePowerLine(vec3 currPosition) {
    // The pointer's world y becomes the pull along z. Pressing at (1, 2) and dragging down to (1,
    // 0.5) gives (0, 0, 1.5), so pulling back launches forward.
    ApplyPull({startTouchPos.x - currPosition.x, 0, startTouchPos.y - currPosition.y});
}

float DirectionMN::ApplyPull(vec3 pull) {
    vec3 n = NormalizedOrZero(pull);
    lastPos = linePos - pull;
    float dist = glm::distance(lastPos, linePos);
    // With maxDistance 4, a pull of (3, 0, 4) has length 5 and n = (0.6, 0, 0.8). lastPos is then
    // set (2.4, 0, 3.2) behind linePos and dist is 4; with Directmulti 3 the front end lies 12
    // ahead.
    if (dist > maxDistance) {
        lastPos = linePos - maxDistance * n;
        dist = maxDistance;
    }
    startPos = linePos + (dist * Directmulti) * n;
    powerLine->SetPosition(1, startPos);
    powerLine->SetPosition(0, lastPos);
    return dist;
}

// Drops the sideways part, so the first tutorial launch can only go along z.
void DirectionMN::StraightPull(vec3 currPosition) {
    float dist = ApplyPull({0, 0, startTouchPos.y - currPosition.y});
    if (GameManager::Instance->player->isTilt)
        GameManager::Instance->UpdatePlayerDireciton(linePos - lastPos);
    if (dist > kFirstTurnPull) {
        Tutorial::isFirstTurn = false;
        Tutorial::isSecondTurn = true;
    }
}

void DirectionMN::OnUp() {
    if (!isDrag)
        return;
    // The race was decided while the pointer was held: that pull launches nothing.
    if (!GameManager::Instance->IsRacing()) {
        CancelAim();
        return;
    }
    vec3 delta = linePos - lastPos;
    isBeginDrag = false;
    isDrag = false;
    // Clamping in ApplyPull keeps this within 0 to 1: a pull of 2 with maxDistance 4 gives 0.5.
    // The flags are cleared first, so the aim ends even if there is no player.
    float powerRate = glm::length(delta) / maxDistance;
    if (!GameManager::Instance->player)
        return;
    GameManager::Instance->PlayerMove(NormalizedOrZero(delta), powerRate);
    InitLine(transform().position());
    ResetCanvasParent();
    ResetCanvasPosition();
    if (Tutorial::isSecondTurn)
        Tutorial::isSecondTurn = false;
}

void DirectionMN::OnPlayerCollide() {
    if (isBeginDrag) {
        isBeginDrag = false;
        isDrag = false;
        InitLine(transform().position());
        GameManager::Instance->ResetPlayerDirection();
    }
    // Also runs without an aim, so the collapsed line follows to where the transform is now.
    InitLine(transform().position());
}

void DirectionMN::CancelAim() {
    isBeginDrag = false;
    isDrag = false;
    InitLine(transform().position());
    // A racer torn down with the level has no lean left to undo.
    if (GameManager::Instance->player)
        GameManager::Instance->ResetPlayerDirection();
}

// Strictly earlier: an aim pressed in frame 10 began before frame 12, but not before frame 10.
bool DirectionMN::AimBeganBefore(std::uint64_t frame) const {
    return isBeginDrag && aimFrame < frame;
}

// Needs a live player, as does ResetCanvasPosition; OnUp returns before both when there is none.
void DirectionMN::ResetCanvasParent() {
    GameManager::Instance->ChangeCanvasParent(GameManager::Instance->player->transform());
}

void DirectionMN::ResetCanvasPosition() {
    GameManager::Instance->player->CanvasName->transform().SetLocalPosition(kNamePanelOffset);
}

}  // namespace game
