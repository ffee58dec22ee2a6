#pragma once

#include "racers/player.h"

namespace game {

// A computer racer: waits a random cool-down, probes up the track for traps with a box cast,
// sweeps sideways in 20-degree steps until a way is free, then launches.
class PlayerBOT : public Player {
public:
    float minCoolTime = 0;
    float maxCoolTime = 0;
    vec3 halfSize{0};
    Physics::LayerMask layerTrap = 0;
    float maxDistance = 25;
    float maxAngle = 0;
    // Bots placed and not yet destroyed, across the whole run.
    static inline ProcessStatic<int> botID{0};

    void SetInfo(vec3 position) override;
    void SetName() override;
    void SetModel() override;
    void OnStop() override;
    void Dead() override;
    void StartMove() override;

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

private:
    Routine IEStartMove();
    std::optional<RaycastHit> Probe() const;

    vec3 direction{0, 0, 1};
    float angle = 0;
    float deltaAngle = 0;
    Ref<GameObject> firstOb;
};

}  // namespace game
