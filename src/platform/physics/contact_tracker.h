#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/ref.h"
#include "platform/physics/physics_types.h"

namespace engine {
class Component;
}

namespace engine::detail {

// One touching pair of colliders after a physics step. The normal points from side B to side A;
// velocities are those of each side's body as the step began (zero for a static collider).
struct ContactSample {
    Collider* colliderA = nullptr;
    Rigidbody* bodyA = nullptr;
    glm::vec3 velocityA{0.0f};
    bool triggerA = false;
    Collider* colliderB = nullptr;
    Rigidbody* bodyB = nullptr;
    glm::vec3 velocityB{0.0f};
    bool triggerB = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    // The pair's keys, set by the tracker when it orients the sample.
    std::uint64_t keyA = 0;
    std::uint64_t keyB = 0;
};

// Turns each step's touching pairs into messages, in a stable order: trigger enters first, then
// contacts, each ordered by the instance ids of the two sides.
//
// Trigger pairs are pairs of colliders and only announce their start. Contact pairs are pairs of
// bodies (a Rigidbody, or a static collider on its own): Enter on the first touching step, Stay on
// each later one, Exit on the first step without a touch.
//
// Nothing reaches a side that is gone: destroyed, pending destroy, deactivated or disabled (its
// collider or its body). When one side of a contact goes, the other side gets an Exit: in the
// same delivery when it went during one, else after the next step. A side that comes back while
// still touching starts over with an Enter.
class ContactTracker {
public:
    // Sorts and consumes `samples`; delivers the messages of one step.
    void Deliver(std::vector<ContactSample>& samples);

private:
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        bool hasBody = false;
        glm::vec3 velocity{0.0f};
        bool entered = false;
    };
    struct Pair {
        std::uint64_t keyA = 0;
        std::uint64_t keyB = 0;
        Side a;
        Side b;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // from b towards a
        bool dropped = false;
    };
    enum class Message : std::uint8_t { Enter, Stay, Exit };
    using SampleIt = std::vector<ContactSample>::iterator;

    void DeliverTriggers(SampleIt begin, SampleIt end);
    void DeliverContacts(SampleIt begin, SampleIt end);
    template <class OnNew, class OnBoth, class OnGone>
    static void Merge(SampleIt begin, SampleIt end, std::vector<Pair>& previous, OnNew onNew,
                      OnBoth onBoth, OnGone onGone);
    void Begin(Pair& pair);
    void Continue(Pair& pair);
    void End(Pair& pair);
    void DropVanished();
    void Send(Pair& pair, bool toA, Message message);
    template <class Call>
    void Broadcast(GameObject& receiver, Call&& call);

    static Pair MakePair(const ContactSample& sample, std::uint64_t keyA, std::uint64_t keyB);
    static void Refresh(Pair& pair, const ContactSample& sample);
    static bool Present(const Side& side);
    static bool BothPresent(const Pair& pair) { return Present(pair.a) && Present(pair.b); }

    std::vector<Pair> triggers_;
    std::vector<Pair> contacts_;
    std::vector<Pair> next_;
    std::vector<Component*> receivers_;
};

}  // namespace engine::detail
