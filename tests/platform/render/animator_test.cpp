/*
 * Checks how an animator picks a state from its bool parameters, blends from the shown pose to the
 * next and turns named child parts. The fixture builds a small model with four states; the tests
 * set parameters, run frames of 1/60 s, then read the arm's local turn and the animator's state,
 * weight and clock. A parameter changes the state only when a frame runs, so SetBool has to be
 * followed by Frames before anything can be checked. The last test builds its own world, because
 * being unseen is part of the configuration a world is constructed from.
 */
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

// A model with an arm two levels down, an animator with the racer's parameters, and one pose
// per state that turns the arm by a state-specific angle about z.
class AnimatorTest : public testing_support::WorldTest {
protected:
    AnimatorTest() {
        GameObject& model = CreateGameObject("Racer");
        GameObject& body = CreateGameObject("Body", &model.transform());
        GameObject& arm = CreateGameObject("Arm", &body.transform());
        arm.transform().SetLocalPosition({0.4f, 1.0f, 0});
        armTransform = &arm.transform();
        animator = &model.AddComponent<Animator>();
        animator->blendSeconds = 0.2f;
        for (const char* name : {"IsDrag", "IsRelease", "IsCollide", "IsWin"}) {
            animator->AddBool(name);
        }
        // States are tried in the order they were added and the first whose condition holds is
        // chosen, so Win outranks Collide and Collide outranks Drag. Idle has no condition and so
        // holds whenever it is asked; a state added after it is not reached.
        AddPose("Win", Animator::When("IsWin"), 90);
        AddPose("Collide", Animator::When("IsCollide"), -30);
        AddPose("Drag", Animator::When("IsDrag"), 45);
        AddPose("Idle", nullptr, 0);
        // The tests of reports count "log" events in the world's trace, so logging has to be on.
        world->log().SetEnabled(true);
    }

    void AddPose(const char* name, Animator::Condition when, float armDegrees) {
        animator->AddState(name, std::move(when), [armDegrees](Animator::Pose& pose, float) {
            pose.Rotate("Arm", {0, 0, armDegrees});
            pose.Move("Body", {0, armDegrees / 900.0f, 0});
        });
    }

    // The arm's turn about z in -180..180.
    float ArmDegrees() const {
        // The angle may come back in 0..360: Collide's -30 then reads as 330, and 330 - 360 gives
        // -30 again.
        float z = armTransform->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    Animator* animator;
    Transform* armTransform;
};

struct StateCase {
    bool drag, collide, win;
    const char* state;
    float armDegrees;
};

class AnimatorStates : public AnimatorTest, public testing::WithParamInterface<StateCase> {};

TEST_P(AnimatorStates, ParametersChooseTheStateAndItsPoseAfterTheBlend) {
    // Idle has to be showing before the parameters change, or the chosen state would be the first
    // one and appear without a blend.
    Frames(1);
    const StateCase& c = GetParam();
    animator->SetBool("IsDrag", c.drag);
    animator->SetBool("IsCollide", c.collide);
    animator->SetBool("IsWin", c.win);
    Frames(1);
    EXPECT_EQ(animator->currentState(), c.state);
    Frames(13);  // past the 0.2 s blend
    EXPECT_NEAR(ArmDegrees(), c.armDegrees, 1e-3f);
    EXPECT_NEAR(armTransform->localPosition().x, 0.4f, 1e-6f);  // rest pose kept underneath
}

INSTANTIATE_TEST_SUITE_P(Parameters, AnimatorStates,
                         testing::Values(StateCase{false, false, false, "Idle", 0},
                                         StateCase{true, false, false, "Drag", 45},
                                         StateCase{true, true, false, "Collide", -30},
                                         StateCase{true, true, true, "Win", 90},
                                         StateCase{false, false, true, "Win", 90}),
                         [](const testing::TestParamInfo<StateCase>& info) {
                             return std::string(info.param.state) + std::to_string(info.index);
                         });

TEST_F(AnimatorTest, TheFirstStateShowsAtOnceAndLaterOnesBlend) {
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->blendWeight(), 1.0f);
    animator->SetBool("IsWin", true);
    Frames(1);  // the change: still the old pose
    EXPECT_NEAR(ArmDegrees(), 0.0f, 1e-3f);
    // Six frames are 0.1 s of the 0.2 s blend, so the weight is 0.5 and the arm is halfway from 0
    // to 90 degrees.
    Frames(6);  // half the blend
    EXPECT_NEAR(animator->blendWeight(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArmDegrees(), 45.0f, 0.5f);
    // Changing again mid-blend starts from what is shown, so nothing jumps.
    animator->SetBool("IsWin", false);
    Frames(1);
    EXPECT_NEAR(ArmDegrees(), 45.0f, 0.5f);
    Frames(12);
    EXPECT_NEAR(ArmDegrees(), 0.0f, 1e-3f);
    // The frame that changes the state starts its clock at zero, so of the 13 frames since SetBool
    // only 12 count.
    EXPECT_NEAR(animator->stateSeconds(), 12.0f / 60.0f, 1e-5f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPose) {
    animator->SetBool("IsDrag", true);
    Frames(20);
    animator->SetEnabled(false);
    // The parameter is stored while the animator is disabled, but the pose follows it only after
    // enabling.
    animator->SetBool("IsDrag", false);
    Frames(20);
    EXPECT_NEAR(ArmDegrees(), 45.0f, 1e-3f);
    EXPECT_TRUE(animator->GetBool("IsDrag") == false);
    animator->SetEnabled(true);
    Frames(20);
    EXPECT_NEAR(ArmDegrees(), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, ASteadyPoseLeavesItsPartsAloneUntilSomethingElseMovesThem) {
    animator->SetBool("IsDrag", true);
    Frames(20);  // past the blend
    // An equal version ten frames later shows that the arm was not written again, which an
    // unchanged angle alone could not tell.
    const std::uint64_t settled = armTransform->worldVersion();
    Frames(10);
    EXPECT_EQ(armTransform->worldVersion(), settled);
    EXPECT_NEAR(ArmDegrees(), 45.0f, 1e-3f);

    armTransform->SetLocalEulerAngles({0, 0, 10});
    Frames(1);
    EXPECT_NEAR(ArmDegrees(), 45.0f, 1e-3f);
}

TEST_F(AnimatorTest, UnknownParametersAndPartsAreReportedOnceAndIgnored) {
    animator->SetBool("IsJump", true);
    animator->SetBool("IsJump", true);
    EXPECT_FALSE(animator->GetBool("IsJump"));
    animator->AddState("Wave", nullptr, [](Animator::Pose& pose, float) {
        pose.Rotate("Hand", {0, 0, 10});
    });
    Frames(3);  // "Idle" comes first and holds, so "Wave" never runs
    auto lines = world->trace().EventsNamed("log");
    // One line covers both SetBool calls and also Wave: had Wave run, its missing Hand would have
    // added a second.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].dump().find("Animator on Racer: no parameter named IsJump"),
              std::string::npos);
}

TEST_F(AnimatorTest, AMissingPartIsReportedOnce) {
    Animator& other = CreateGameObject("Bot").AddComponent<Animator>();
    other.AddState("Only", nullptr, [](Animator::Pose& pose, float) {
        pose.Rotate("Hand", {0, 0, 10});
    });
    // The pose asks for Hand again as frames pass, yet a single line may result.
    Frames(5);
    auto lines = world->trace().EventsNamed("log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].dump().find("Animator on Bot: no part named Hand"), std::string::npos);
}

}  // namespace

namespace {
// In a run nobody sees, an animator keeps choosing its state and timing it, and poses nothing.
TEST(UnseenAnimator, KeepsItsStateAndClockButPosesNoPart) {
    engine::WorldConfig config;
    config.unseen = true;
    engine::World world(config);
    GameObject& model = CreateGameObject("Racer");
    GameObject& arm = CreateGameObject("Arm", &model.transform());
    auto& animator = model.AddComponent<Animator>();
    animator.AddBool("IsWin");
    animator.AddState("Win", Animator::When("IsWin"), [](Animator::Pose& pose, float) {
        pose.Rotate("Arm", {0, 0, 90});
    });
    animator.AddState("Idle", nullptr, [](Animator::Pose& pose, float) {
        // Idle turns the arm as well, so either state would show in the rotation check if its pose
        // were applied.
        pose.Rotate("Arm", {0, 0, 10});
    });
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetBool("IsWin", true);
    // The first of the 31 frames makes the change at time zero; the other 30 add 30/60 = 0.5 s.
    for (int i = 0; i < 31; ++i)
        world.Frame(1.0 / 60.0);
    EXPECT_EQ(animator.currentState(), "Win");
    EXPECT_NEAR(animator.stateSeconds(), 0.5f, 1e-5f);
    EXPECT_EQ(arm.transform().localRotation(), glm::quat(1, 0, 0, 0)) << "a part was posed";
}
}  // namespace
