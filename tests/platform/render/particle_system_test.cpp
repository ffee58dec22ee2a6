/*
 * Steps a World frame by frame at 60 Hz and checks how many particles live, whether their system
 * still plays, and how they move and fade. Each system is built on an inactive object, configured,
 * then activated, which starts play unless playOnAwake is off. The last test compares starting
 * velocities across two Worlds, so it replaces the fixture's World halfway.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "platform/runtime/facades.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class ParticleTest : public testing_support::WorldTest {
protected:
    // The object goes inactive before the component is added, so playOnAwake cannot start play
    // while fields are still being set. Callers may change more fields, then must activate the
    // object. The burst falls at time zero, so its particles exist as soon as play starts, before
    // a frame runs.
    ParticleSystem& MakeBurst(int count, float lifetime, bool playOnAwake = true) {
        GameObject& object = CreateGameObject("Effect");
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = playOnAwake;
        system.bursts = {{0.0f, count}};
        system.duration = 0.1f;  // a short cycle: the burst is all it emits
        system.startLifetime = {lifetime, lifetime};
        return system;
    }
};

struct LifetimeCase {
    float lifetime;
    int frames;  // at 60 Hz
};

// WorldTest already brings the gtest Test base, so only the parameter interface is added here.
class BurstLifetime : public ParticleTest, public testing::WithParamInterface<LifetimeCase> {};

TEST_P(BurstLifetime, ABurstLivesExactlyItsLifetime) {
    ParticleSystem& system = MakeBurst(12, GetParam().lifetime);
    Frames(3);
    EXPECT_EQ(system.particleCount(), 0);
    system.gameObject().SetActive(true);  // plays on becoming active
    EXPECT_EQ(system.particleCount(), 12);
    EXPECT_TRUE(system.isPlaying());
    // For 0.5 s the count is taken after 29 frames, with the whole burst alive, and again after
    // the 30th, with none left.
    Frames(GetParam().frames - 1);
    EXPECT_EQ(system.particleCount(), 12);
    Frames(1);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, BurstLifetime,
                         testing::Values(LifetimeCase{0.5f, 30}, LifetimeCase{1.0f, 60},
                                         LifetimeCase{0.25f, 15}, LifetimeCase{2.0f, 120}),
                         [](const testing::TestParamInfo<LifetimeCase>& info) {
                             // Named by frames because a gtest name cannot hold the dot of a
                             // lifetime such as 0.5.
                             return std::to_string(info.param.frames) + "Frames";
                         });

TEST_F(ParticleTest, ScaledTimeStopsTheirClock) {
    ParticleSystem& system = MakeBurst(5, 0.5f);
    system.gameObject().SetActive(true);
    Frames(10);
    Time::SetTimeScale(0.0f);
    // These 100 frames add no age: the 10 before and 19 after make 29 of the 30 in 0.5 s, so one
    // more ends the burst.
    Frames(100);
    EXPECT_EQ(system.particleCount(), 5);
    Time::SetTimeScale(1.0f);
    Frames(19);
    EXPECT_EQ(system.particleCount(), 5);
    Frames(1);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleTest, DeactivatingClearsAndReactivatingPlaysAgain) {
    ParticleSystem& system = MakeBurst(4, 1.0f);
    system.gameObject().SetActive(true);
    Frames(5);
    system.gameObject().SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    system.gameObject().SetActive(true);
    // Four rather than eight: the first burst is gone and the new one starts from time zero.
    EXPECT_EQ(system.particleCount(), 4);
}

TEST_F(ParticleTest, WithoutPlayOnAwakeNothingStartsUntilPlay) {
    ParticleSystem& system = MakeBurst(4, 1.0f, false);
    system.gameObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    system.Play();
    EXPECT_EQ(system.particleCount(), 4);
}

TEST_F(ParticleTest, ALoopEmitsAtItsRateAndRepeatsItsBursts) {
    ParticleSystem& system = MakeBurst(10, 5.0f);
    system.loop = true;
    system.duration = 1.0f;
    // With a 5 s lifetime nothing dies of age here, so counts only add up: the rate gives 15 by
    // frame 30 and 30 by frame 60, beside one burst of 10, then two.
    system.rateOverTime = 30.0f;
    system.gameObject().SetActive(true);
    Frames(30);  // half a cycle: the first burst and about 15 from the rate
    EXPECT_NEAR(system.particleCount(), 10 + 15, 1);
    Frames(30);  // the second cycle starts with another burst
    EXPECT_NEAR(system.particleCount(), 20 + 30, 1);
    EXPECT_TRUE(system.isPlaying());
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    int left = system.particleCount();
    Frames(10);
    EXPECT_EQ(system.particleCount(), left);  // the living ones carry on
    system.Stop(true);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleTest, TheCapLimitsLivingParticles) {
    ParticleSystem& system = MakeBurst(50, 1.0f);
    system.maxParticles = 20;
    system.gameObject().SetActive(true);
    EXPECT_EQ(system.particleCount(), 20);
}

TEST_F(ParticleTest, ParticlesFlyAlongTheConeFallAndFadeOverTheirLife) {
    ParticleSystem& system = MakeBurst(20, 1.0f);
    system.startSpeed = {4.0f, 4.0f};
    system.coneAngle = 10.0f;
    system.gravity = 1.0f;
    system.startColor = {1, 0, 0, 1};
    system.endColor = {0, 0, 1, 0};
    system.endSizeFactor = 0.5f;
    system.startSize = {1.0f, 1.0f};
    system.gameObject().transform().SetEulerAngles({-90, 0, 0});  // forward is up
    system.gameObject().SetActive(true);
    Frames(6);  // 0.1 s
    const double now = Time::time();
    for (const Particle& p : system.particles()) {
        EXPECT_GT(p.position.y, 0.2f);
        EXPECT_LT(p.velocity.y, 4.0f);  // gravity has slowed it
        Color c = system.ColorOf(p, now);
        // A tenth of the life has passed: red and alpha go from 1 to 0.9, and size goes a tenth of
        // the way from 1 to 0.5, giving 0.95.
        EXPECT_NEAR(c.r, 0.9f, 0.02f);
        EXPECT_NEAR(c.a, 0.9f, 0.02f);
        EXPECT_NEAR(system.SizeOf(p, now), 0.95f, 0.01f);
    }
}

}  // namespace

// Each system scatters its particles its own way, set by its place among the World's particle
// systems alone: other objects made before it, or a new World's start, change nothing.
TEST_F(ParticleTest, ASystemsScatterDependsOnlyOnItsPlaceAmongTheSystems) {
    auto scatter = [this](int objectsBefore) {
        for (int i = 0; i < objectsBefore; ++i)
            CreateGameObject("Other");
        std::vector<glm::vec3> made;
        for (int s = 0; s < 2; ++s) {
            ParticleSystem& system = MakeBurst(4, 1.0f);
            system.coneAngle = 40.0f;
            system.gameObject().SetActive(true);
            for (const Particle& p : system.particles())
                made.push_back(p.velocity);
        }
        return made;
    };
    const std::vector<glm::vec3> first = scatter(0);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_NE(std::vector(first.begin(), first.begin() + 4),
              std::vector(first.begin() + 4, first.end()))
        << "two systems scatter alike";
    // The old World must go first: assigning straight away would build the new one while the old
    // still lived.
    world.reset();
    world = std::make_unique<World>(WorldConfig{});
    EXPECT_EQ(scatter(25), first);
}
