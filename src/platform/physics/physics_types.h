#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/object/layer_mask.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

namespace Physics {
// The queries name the mask in their own namespace, as game code calls them.
using engine::kAllLayers;
using engine::LayerMask;
}  // namespace Physics

// Whether a query may hit trigger colliders.
enum class QueryTriggers : std::uint8_t { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the hit collider's own object
    Rigidbody* rigidbody = nullptr;    // the body the collider belongs to, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// What a body learns about the other body of a contact. The other body's object is the one that
// carries its Rigidbody, or its collider's own object when it has none. The normal points from the
// other body towards the receiver; the relative velocity is the other's minus the receiver's, as
// the step began.
//
// Messages come after each physics step, triggers first, in the order the objects were made.
// OnTriggerEnter goes to the trigger's object and the other collider's object once per overlap;
// OnCollisionEnter/Stay/Exit go to the objects of both bodies (the object carrying the
// Rigidbody, or a static collider's own). Two shapes within 0.01 units count as touching.
// Nothing reaches an object that is destroyed, pending destroy or inactive, or whose collider or
// body is disabled. When one side goes, the other gets an Exit: at once if it went during the
// messages, else after the next step; if it was destroyed by then, that Exit carries null
// pointers. A side that comes back while still touching starts over with an Enter.
struct Collision {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 relativeVelocity{0.0f};
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

}  // namespace engine
