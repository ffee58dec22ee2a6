/*
 * Turns a collider's description and its object's scale into a Bullet shape owned by the caller.
 * Sizes pass through absolute values and a lower limit, so mirrored scales and zero sizes still
 * give a usable shape. BuildShape picks the Bullet class by kind and leaves boxes to BuildBox,
 * which can also be called directly.
 */
#include "platform/physics/shape_factory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_convert.h"

namespace engine::detail {

namespace {
// Degenerate shapes confuse the narrow phase; a flat box is kept this thick at least.
constexpr float kSmallestExtent = 1e-4f;

float AbsMax(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}
}  // namespace

std::unique_ptr<btBoxShape> BuildBox(glm::vec3 halfExtents) {
    glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(kSmallestExtent));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps the margin inside the box; a thin box needs a thinner margin.
    float smallest = std::min({half.x, half.y, half.z});
    // Half the smallest half extent is the ceiling: a box with a half extent of 0.02 gets a margin
    // of at most 0.01.
    box->setMargin(std::min(box->getMargin(), smallest * 0.5f));
    return box;
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, glm::vec3 scale,
                                             const std::string& owner) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            // size holds full edge lengths, while Bullet wants half of each.
            return BuildBox(shape.size * scale * 0.5f);
        case ColliderShape::Kind::Sphere: {
            float radius = std::abs(shape.radius) * AbsMax(AbsMax(scale.x, scale.y), scale.z);
            return std::make_unique<btSphereShape>(std::max(radius, kSmallestExtent));
        }
        case ColliderShape::Kind::Capsule: {
            int axis = shape.direction;
            // This must come before scale[axis] is read, as another value would index outside the
            // vector.
            if (axis < 0 || axis > 2) {
                throw std::invalid_argument("CapsuleCollider on '" + owner +
                                            "': direction must be 0 (x), 1 (y) or 2 (z), not " +
                                            std::to_string(axis));
            }
            // The two axes across the capsule set its radius, the larger one winning. For
            // direction 1, scale (2, 3, 1), radius 0.5 and height 2, across is 2, the radius 1 and
            // the straight part 6 - 2 = 4. A height below two radii leaves no straight part, which
            // makes a sphere.
            float across = AbsMax(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            float radius = std::max(std::abs(shape.radius) * across, kSmallestExtent);
            // Bullet's height is the straight part between the two caps.
            float straight = std::max(std::abs(shape.height * scale[axis]) - 2.0f * radius, 0.0f);
            if (axis == 0)
                return std::make_unique<btCapsuleShapeX>(radius, straight);
            if (axis == 1)
                return std::make_unique<btCapsuleShape>(radius, straight);
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
        }
    }
    // Each case above returns or throws, so this is reached by a kind that has no case.
    throw std::logic_error("unknown collider shape on '" + owner + "'");
}

}  // namespace engine::detail
