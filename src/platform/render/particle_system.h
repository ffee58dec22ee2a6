#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/render/color.h"

namespace engine {

// A value drawn uniformly from [min, max] for each new particle.
struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of the system
    int count = 10;
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float startSize;
    double birthTime;  // scaled game time
    float lifetime;
    float age(double now) const { return static_cast<float>(now - birthTime); }
};

// Bursts and streams of coloured quads that face the camera. Particles live in world space and
// move in scaled game time, drawn or not, so their timing holds in headless runs too.
class ParticleSystem final : public Component {
public:
    enum class Shape {
        Point,   // all from the object's position
        Sphere,  // from inside a ball of `shapeRadius`, moving outwards
        Cone,    // from a disc of `shapeRadius`, along forward, spread by `coneAngle`
    };

    // One cycle of emission; a looping system starts a new cycle when one ends.
    float duration = 1.0f;
    bool loop = false;
    // Plays whenever its object becomes active.
    bool playOnAwake = true;

    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{2.0f, 4.0f};
    FloatRange startSize{0.2f, 0.3f};
    // Size at the end of a particle's life, as a factor of its start size.
    float endSizeFactor = 1.0f;
    Color startColor = colors::white;
    Color endColor = {1, 1, 1, 0};
    // Multiplies standard gravity (9.81 down).
    float gravity = 0.0f;

    float rateOverTime = 0.0f;  // particles a second while a cycle runs
    std::vector<ParticleBurst> bursts{ParticleBurst{}};

    Shape shape = Shape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25.0f;  // degrees from forward
    int maxParticles = 1000;

    // Starts a fresh cycle (bursts at time 0 emit at once); living particles carry on.
    void Play();
    // Stops emitting; the living particles finish their lives unless `clear` removes them.
    void Stop(bool clear = false);
    // From Play until Stop, or until a non-looping system's cycle has ended and its last particle
    // has died.
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Adds `count` particles now, playing or not.
    void Emit(int count);

    // A particle's colour and size at the given scaled time.
    Color ColorOf(const Particle& particle, double now) const;
    float SizeOf(const Particle& particle, double now) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float Random01();
    float Draw(FloatRange range) { return range.min + (range.max - range.min) * Random01(); }
    // Runs the emission clock on by `seconds`, across cycle ends.
    void Advance(double seconds);
    // Emits the bursts whose time lies in (after, upTo].
    void EmitBursts(double after, double upTo);
    void EmitFromRate(double seconds);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    double cycleTime_ = 0.0;
    double rateCarry_ = 0.0;
    // Effects draw their own numbers so that they never shift the game's random sequence.
    std::uint32_t randomState_ = 0x9e3779b9u;
};

}  // namespace engine
