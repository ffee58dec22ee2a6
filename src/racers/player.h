#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game_base/engine_access.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"

namespace game {

class PlayerMoveAnimation;

// One racer: a character on a chair carried by one rigid body. The human racer is a Player;
// bots derive from it.
class Player : public Component {
public:
    Ref<Rigidbody> rgBody;
    Ref<GameObject> trailEff;
    Ref<GameObject> canMoveImage;
    Ref<Text> txtName;
    Color colorName{1, 1, 1, 1};
    float MaxPower = 50;
    float minSpeed = 5;
    bool isBOT = true;
    bool isMoving = false;
    Ref<GameObject> currModel;
    Ref<GameObject> currChair;
    Ref<PlayerMoveAnimation> playerMovAnimation;
    Ref<GameObject> CanvasName;
    Ref<GameObject> emojiParentObj;
    std::vector<std::string> botNames;
    std::vector<int> UniqueRandomList;
    bool isCollide = false;
    bool onceCollide = false;
    bool isTilt = true;
    int collide = 0;
    Physics::LayerMask layerMask = 0;

    // How launches of this racer are named in the trace ("player", "bot0", ...).
    std::string traceName = "player";
    // The catalogue name of the skin it wears, for the trace.
    std::string skinName;
    // Set when the racer fell into a dead zone, so the lose panel can say so.
    bool fell = false;

    void Awake() override;

    virtual void SetInfo(vec3 position);
    virtual void SetName();
    virtual void SetModel();
    virtual void ShowCanMoveAnim(bool canMove);
    virtual Routine HandleMoving();
    virtual void OnStop();
    virtual void Dead();
    virtual void StartMove();

    bool IsMoving();
    void Move(vec3 direction, float powerRate);

    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

protected:
    void TiltProbe();
    void ShowCollisionEmoji(const Collision& collision);
    // Keeps the frame in which a contact with `other` began, for its later stays, and traces the
    // contact.
    void NoteContactStart(const GameObject& other);

private:
    // Frame of the start of each lasting contact, by the other object's instance id.
    std::unordered_map<std::uint64_t, std::uint64_t> contactSince;
    // The first touch of the floor is the racer settling at its start, not a bump.
    bool settled = false;
};

}  // namespace game
