#include "content/components/floor_pads.h"

#include <algorithm>
#include <cmath>

#include "content/art/hazard_art.h"
#include "content/components/hazard_sounds.h"
#include "platform/physics/box_collider.h"
#include "racers/player.h"

namespace content {

namespace {
// Beyond the trigger by more than a chair's radius and a little, a racer no longer touches it: the
// next time it comes near, the trigger tells again.
constexpr float kNearMargin = 0.7f;
}  // namespace

void FloorPad::Start() {
    Active();
}

void FloorPad::OnTriggerEnter(engine::Collider& other) {
    auto* racer = other.gameObject().GetComponent<game::Player>();
    if (!racer || !racer->rgBody)
        return;
    for (const Rider& rider : riders_) {
        if (rider.racer.Get() == racer)
            return;
    }
    riders_.push_back({engine::Ref<game::Player>(*racer), false});
}

bool FloorPad::Within(const game::Player& racer, float margin) const {
    const auto* box = GetComponent<engine::BoxCollider>();
    if (!box)
        return false;
    const engine::vec3 centre = transform().position() + box->center();
    const engine::vec3 half = box->size() * 0.5f + engine::vec3(margin);
    const engine::vec3 at = racer.transform().position() - centre;
    return std::abs(at.x) <= half.x && std::abs(at.z) <= half.z && at.y <= half.y;
}

void FloorPad::FixedUpdate() {
    if (!IsActive())
        return;
    for (Rider& rider : riders_) {
        if (!rider.racer)
            continue;
        game::Player& racer = *rider.racer;
        const bool on = Within(racer, 0);
        if (on && !rider.on)
            OnRiderEnter(racer);
        else if (!on && rider.on)
            OnRiderLeave(racer);
        rider.on = on;
        if (on)
            WhileRiding(racer);
    }
    std::erase_if(riders_, [&](const Rider& rider) {
        return !rider.racer || (!rider.on && !Within(*rider.racer, kNearMargin));
    });
}

void FloorPad::ReleaseAll() {
    for (Rider& rider : riders_) {
        if (rider.racer && rider.on)
            OnRiderLeave(*rider.racer);
    }
    riders_.clear();
}

void FloorPad::Disable() {
    BaseTrap::Disable();
    ReleaseAll();
}

void FloorPad::OnDisable() {
    ReleaseAll();
}

engine::vec3 BoostPad::Kicked(engine::vec3 velocity, float speed) {
    velocity.z += speed;
    const float flat = std::hypot(velocity.x, velocity.z);
    if (flat > kMostSpeed) {
        velocity.x *= kMostSpeed / flat;
        velocity.z *= kMostSpeed / flat;
    }
    return velocity;
}

void BoostPad::OnRiderEnter(game::Player& racer) {
    engine::Rigidbody& body = *racer.rgBody;
    body.SetVelocity(Kicked(body.velocity(), speed));
    HazardSounds::PlayFor(racer, &HazardClips::boost);
}

void SlickPad::OnRiderEnter(game::Player& racer) {
    engine::Rigidbody& body = *racer.rgBody;
    Kept& kept = kept_[racer.InstanceId()];
    kept.own = body.drag;
    kept.set = std::min(body.drag, drag);
    body.drag = kept.set;
    HazardSounds::PlayFor(racer, &HazardClips::slick);
}

void SlickPad::WhileRiding(game::Player& racer) {
    engine::Rigidbody& body = *racer.rgBody;
    Kept& kept = kept_[racer.InstanceId()];
    // The racer set its own drag meanwhile (a stop): that is what it gets back.
    if (body.drag != kept.set) {
        kept.own = body.drag;
        kept.set = std::min(body.drag, drag);
        body.drag = kept.set;
    }
}

void SlickPad::OnRiderLeave(game::Player& racer) {
    auto kept = kept_.find(racer.InstanceId());
    if (kept == kept_.end())
        return;
    engine::Rigidbody& body = *racer.rgBody;
    // Unless the racer set a drag of its own since the last step, it gets its own back.
    if (body.drag == kept->second.set)
        body.drag = kept->second.own;
    kept_.erase(kept);
}

void ConveyorPad::Update() {
    if (!marks || !IsActive())
        return;
    const double run =
        std::fmod(engine::Time::time() * std::abs(drift), HazardArt::kChevronSpacing);
    marks->transform().SetLocalPosition({static_cast<float>(drift > 0 ? run : -run), 0, 0});
}

void ConveyorPad::OnRiderEnter(game::Player& racer) {
    HazardSounds::PlayFor(racer, &HazardClips::conveyor);
}

float ConveyorPad::BeltSpeed(float speedAlongX, float drift, float drag, float dt) {
    const float share = std::min(1.0f, kGrip * dt);
    // The step's drag takes its share of the speed after this; aiming a little above the belt's
    // speed makes the two settle exactly on it.
    const float aim = drift * (1.0f + std::max(0.0f, drag) * dt / share);
    return speedAlongX + (aim - speedAlongX) * share;
}

void ConveyorPad::WhileRiding(game::Player& racer) {
    engine::Rigidbody& body = *racer.rgBody;
    engine::vec3 velocity = body.velocity();
    velocity.x = BeltSpeed(velocity.x, drift, body.drag, engine::Time::fixedDeltaTime());
    body.SetVelocity(velocity);
}

}  // namespace content
