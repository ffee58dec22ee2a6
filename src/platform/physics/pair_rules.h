#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::detail {

// Which of our Bullet objects may pair up. Layers travel as group and mask bits, which Bullet's own
// continuous collision reads too; the rules about bodies are ours: never two parts of one body, a
// trigger only with a body on one side at least, a contact only with a dynamic body in it.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Bullet's material hooks are process-wide; a scene holds them while it lives (worlds run one at a
// time). Friction and bounciness become the averages of the two colliders', for the parts of a
// compound too; objects that are not ours keep Bullet's own rule.
class MaterialHooks {
public:
    MaterialHooks();
    ~MaterialHooks();
    MaterialHooks(const MaterialHooks&) = delete;
    MaterialHooks& operator=(const MaterialHooks&) = delete;
};

}  // namespace engine::detail
