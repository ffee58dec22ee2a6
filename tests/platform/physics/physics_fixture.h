#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/world_fixture.h"

namespace physics_support {

using namespace engine;

// One physics message as a receiver saw it.
struct Heard {
    std::uint64_t step;
    std::string receiver;
    std::string message;  // Enter, Stay, Exit or Trigger
    std::string other;    // the other side's object name, "null" when it was gone
    Collision collision;
};

// Writes every physics message its object receives into a shared list; `react` runs after each.
class MessageLog : public Component {
public:
    MessageLog(std::vector<Heard>* heard, std::function<std::uint64_t()> step)
        : heard_(heard), step_(std::move(step)) {}

    std::function<void(const Heard&)> react;

    void OnCollisionEnter(const Collision& c) override { Note("Enter", c); }
    void OnCollisionStay(const Collision& c) override { Note("Stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("Exit", c); }
    void OnTriggerEnter(Collider& other) override {
        Collision c;
        c.collider = &other;
        c.gameObject = &other.gameObject();
        Note("Trigger", c);
    }

private:
    void Note(const char* message, const Collision& c) {
        heard_->push_back(
            {step_(), gameObject().name, message, c.gameObject ? c.gameObject->name : "null", c});
        if (react)
            react(heard_->back());
    }

    std::vector<Heard>* heard_;
    std::function<std::uint64_t()> step_;
};

using testing_support::TestHooks;

// A World stepped one fixed step per frame, with helpers to build bodies and read messages.
class PhysicsTest : public testing_support::WorldTest {
protected:
    // Frames as long as the fixed step, so frame n runs exactly step n.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world->Frame(world->time().fixedDeltaTime);
    }
    std::uint64_t Step() const { return world->time().frameCount; }

    GameObject& Object(const std::string& name, glm::vec3 position, int layer = 0) {
        GameObject& object = CreateGameObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    BoxCollider& AddBox(GameObject& object, glm::vec3 size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.isTrigger = trigger;
        return box;
    }
    GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        GameObject& object = Object(name, position, layer);
        AddBox(object, size);
        return object;
    }
    // A dynamic body without gravity, so tests control every force.
    Rigidbody& AddBody(GameObject& object, glm::vec3 velocity = glm::vec3(0.0f)) {
        auto& body = object.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.SetVelocity(velocity);
        return body;
    }
    MessageLog& Listen(GameObject& object) {
        return object.AddComponent<MessageLog>(&heard, [this] { return Step(); });
    }

    // "Enter(wall) Stay(wall)x12 Exit(wall)": one receiver's messages, repeats folded.
    std::string Story(const std::string& receiver) const {
        std::string story;
        std::string last;
        int repeats = 0;
        auto flush = [&] {
            if (last.empty())
                return;
            if (!story.empty())
                story += ' ';
            story += repeats > 1 ? last + "x" + std::to_string(repeats) : last;
        };
        for (const Heard& h : heard) {
            if (h.receiver != receiver)
                continue;
            std::string entry = h.message + "(" + h.other + ")";
            if (entry == last) {
                ++repeats;
                continue;
            }
            flush();
            last = entry;
            repeats = 1;
        }
        flush();
        return story;
    }
    std::vector<Heard> Of(const std::string& receiver, const std::string& message) const {
        std::vector<Heard> found;
        for (const Heard& h : heard) {
            if (h.receiver == receiver && h.message == message)
                found.push_back(h);
        }
        return found;
    }

    std::vector<Heard> heard;
};

}  // namespace physics_support
