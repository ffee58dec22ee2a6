/*
 * Each function hangs a new object under the given parent, sets up a particle system on it and
 * returns the object, so the caller can decide when it is active.
 */
#include "content/art/effects.h"

#include "platform/render/particle_system.h"

namespace content {

namespace {
using namespace engine;
}

GameObject& StartPuff(Transform& parent) {
    GameObject& puff = CreateGameObject("StartEffect", &parent);
    auto& particles = puff.AddComponent<ParticleSystem>();
    particles.duration = 0.6f;
    particles.shape = ParticleSystem::Shape::Sphere;
    particles.shapeRadius = 0.6f;
    particles.bursts = {{0.0f, 36}};
    // The longest lifetime exceeds the 0.6 duration, so dust from the opening burst can outlast
    // it.
    particles.startLifetime = {0.5f, 0.9f};
    particles.startSpeed = {1.5f, 3.5f};
    particles.startSize = {0.25f, 0.45f};
    particles.endSizeFactor = 0.2f;
    particles.startColor = Hex(0xfff3b0);
    particles.endColor = Hex(0xff9f43, 0.0f);
    particles.gravity = -0.2f;
    return puff;
}

GameObject& Confetti(Transform& parent) {
    GameObject& confetti = CreateGameObject("Confetti", &parent);
    auto& particles = confetti.AddComponent<ParticleSystem>();
    particles.duration = 6.0f;
    particles.shape = ParticleSystem::Shape::Sphere;
    particles.shapeRadius = 3.5f;
    // The bursts at 0, 0.5 and 1.2 add up to 340 pieces, on top of the steady rate; their times
    // must stay within the duration.
    particles.bursts = {{0.0f, 160}, {0.5f, 90}, {1.2f, 90}};
    particles.rateOverTime = 110;
    particles.startLifetime = {2.4f, 3.4f};
    particles.startSpeed = {2.0f, 5.0f};
    particles.startSize = {0.16f, 0.28f};
    particles.startColor = Hex(0xff4f8b);
    particles.endColor = Hex(0x4fc3ff, 0.2f);
    particles.gravity = 0.25f;
    return confetti;
}

}  // namespace content
