/*
 * Emits particles and moves them through scaled game time. Update drops the expired, moves the
 * rest and then lets Advance run the emission clock, whose rate and bursts both end in Emit; a new
 * particle therefore first moves in the next Update. emitting_ covers the cycles alone, while
 * playing_ also waits for the last particle unless Stop ends both.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "platform/object/transform.h"
#include "platform/render/render_list.h"
#include "platform/runtime/facades.h"
#include "platform/runtime/world.h"
#include "platform/system/process_static.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Same tolerance as the world's timers, so a lifetime of 0.5 s ends on frame 30 at 60 Hz.
constexpr double kTimeTolerance = 1e-9;
// Particle systems made so far in this World.
ProcessStatic<std::uint32_t> systemsMade{0};
}  // namespace

void ParticleSystem::Awake() {
    // Distinct but repeatable sequences per system, counted among the particle systems alone,
    // so that whatever else was made before (a photograph's subjects, say) changes none.
    randomState_ ^= ++systemsMade.get() * 2654435761u;
    // Xorshift never leaves zero: every later number would be zero too.
    if (randomState_ == 0)
        randomState_ = 1;
}

void ParticleSystem::OnEnable() {
    RenderList::Enlist(CurrentRenderList().particles, this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    RenderList::Delist(CurrentRenderList().particles, this);
    Stop(true);
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and independent of the game's random numbers.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result reaches 0 but stays below
    // 1.
    return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    playing_ = emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    // The open lower end takes in every burst timed at or before 0. Advance then starts after 0,
    // so none of them fires twice.
    EmitBursts(-std::numeric_limits<double>::infinity(), 0.0);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear)
        particles_.clear();
}

void ParticleSystem::EmitBursts(double after, double upTo) {
    for (const ParticleBurst& burst : bursts) {
        // Adjoining steps share an end, so a burst at 0.5 fires in the step from 0.4 to 0.5 and
        // not in the one from 0.5 to 0.6.
        if (burst.time > after && burst.time <= upTo)
            Emit(burst.count);
    }
}

void ParticleSystem::EmitFromRate(double seconds) {
    // The fraction waits for the next step: 6 a second over steps of 0.25 s adds 1.5 each time,
    // emitting 1, then 2.
    rateCarry_ += rateOverTime * seconds;
    int whole = static_cast<int>(rateCarry_);
    if (whole <= 0)
        return;
    rateCarry_ -= whole;
    Emit(whole);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    const glm::quat rotation = t.rotation();
    const double now = Time::time();
    // With 990 of 1000 alive, a request for 50 adds 10. A full system gives zero or less, and the
    // loop does not run.
    count = std::min(count, maxParticles - particleCount());
    for (int i = 0; i < count; ++i) {
        // A random unit direction, for the round shapes.
        float z = 2.0f * Random01() - 1.0f;
        float azimuth = glm::two_pi<float>() * Random01();
        // Uniform height and azimuth spread directions evenly over a sphere; the max keeps
        // rounding from handing sqrt a negative.
        float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        glm::vec3 sphereDirection(ring * std::cos(azimuth), ring * std::sin(azimuth), z);
        glm::vec3 offset(0.0f), direction = sphereDirection;
        switch (shape) {
            case Shape::Point:
                break;
            case Shape::Sphere:
                // The cube root fills the ball evenly: half the radius holds an eighth of the
                // volume, and cbrt(0.125) is 0.5.
                offset = sphereDirection * shapeRadius * std::cbrt(Random01());
                break;
            case Shape::Cone: {
                // The square root does the same for a disc, where half the radius holds a quarter
                // of the area.
                float r = shapeRadius * std::sqrt(Random01());
                float a = glm::two_pi<float>() * Random01();
                offset = glm::vec3(r * std::cos(a), r * std::sin(a), 0.0f);
                // The tilt leans towards the same azimuth as the offset, so particles fan out from
                // the axis without crossing it.
                float tilt = glm::radians(coneAngle) * Random01();
                direction = glm::vec3(std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a),
                                      std::cos(tilt));
                break;
            }
        }
        Particle p;
        p.position = origin + rotation * offset;
        p.velocity = rotation * direction * Draw(startSpeed);
        p.startSize = Draw(startSize);
        p.birthTime = now;
        p.lifetime = Draw(startLifetime);
        particles_.push_back(p);
    }
}

void ParticleSystem::Advance(double seconds) {
    while (true) {
        const double after = cycleTime_ + seconds;
        // A step ending within the tolerance of the cycle's end counts as finishing it. With
        // duration 1, a step of 0.3 from 0.9 spends 0.1 here and carries 0.2 into the next cycle.
        if (after + kTimeTolerance < duration) {
            EmitFromRate(seconds);
            EmitBursts(cycleTime_, after);
            cycleTime_ = after;
            return;
        }
        // This step finishes the cycle.
        const double rest = std::max(0.0, duration - cycleTime_);
        EmitFromRate(rest);
        // No upper limit, so bursts timed past the duration still fire as the cycle ends.
        EmitBursts(cycleTime_, std::numeric_limits<double>::infinity());
        seconds -= rest;
        // A looping cycle of no length would use up no time and never leave this loop.
        if (!loop || duration <= 0.0f) {
            emitting_ = false;
            return;
        }
        cycleTime_ = 0.0;
        EmitBursts(-std::numeric_limits<double>::infinity(), 0.0);
        if (seconds <= kTimeTolerance)
            return;
    }
}

void ParticleSystem::Update() {
    const double now = Time::time();
    const float dt = Time::deltaTime();
    std::erase_if(particles_, [&](const Particle& p) {
        return now - p.birthTime + kTimeTolerance >= static_cast<double>(p.lifetime);
    });
    const glm::vec3 fall(0.0f, -kGravity * gravity * dt, 0.0f);
    for (Particle& p : particles_) {
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    if (emitting_)
        Advance(World::Current().time().deltaTime);
    if (!emitting_ && particles_.empty())
        playing_ = false;
}

namespace {
float LifeFraction(const Particle& particle, double now) {
    // Avoids dividing by zero: a particle without a lifetime counts as at its end.
    if (particle.lifetime <= 0.0f)
        return 1.0f;
    return std::clamp(particle.age(now) / particle.lifetime, 0.0f, 1.0f);
}
}  // namespace

Color ParticleSystem::ColorOf(const Particle& particle, double now) const {
    float t = LifeFraction(particle, now);
    return glm::mix(startColor, endColor, t);
}

float ParticleSystem::SizeOf(const Particle& particle, double now) const {
    float t = LifeFraction(particle, now);
    // A start size of 0.2 with endSizeFactor 3 is 0.4 halfway through life.
    return particle.startSize * glm::mix(1.0f, endSizeFactor, t);
}

}  // namespace engine
