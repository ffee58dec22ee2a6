/*
 * Runs seated race characters in a test world and checks that animator parameters lead to the
 * right state and a fitting pose. The RacerPoses fixture builds one character, finds its parts by
 * name and records their rest pose before any frame has run; later poses are measured against that
 * record. The parameterised cases set animator parameters directly, while the two single tests go
 * through the movement driver and the shop preview. All of them end by requiring that the animator
 * logged no complaints.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/art/character_models.h"
#include "content/art/racer_poses.h"
#include "platform/render/animator.h"
#include "racers/player_move_animation.h"
#include "support/world_fixture.h"

namespace {
using content::parts::kAll;
using engine::Transform;
namespace parts = content::parts;
namespace states = content::racer_states;

const content::SkinLook kLook{engine::Hex(0xe94f37), engine::Hex(0xe0ac69), engine::Hex(0x1c1c1c),
                              content::Accessory::Cap};

// Where a part is and how it is turned, in its parent's space.
struct PartPose {
    glm::vec3 position;
    glm::quat rotation;
};

// One seated race character, with the parts looked up by name.
class RacerPoses : public testing_support::WorldTest {
public:
    // Where an arm's hand points, in the racer's space.
    glm::vec3 Pointing(const char* arm) const {
        // An arm extends along its local -y. Unturned it gives (0, -1, 0), straight down; z grows
        // as the arm swings forward and y as it rises.
        return part.at(arm)->rotation() * glm::vec3(0, -1, 0);
    }
    const Transform& Part(const char* name) const { return *part.at(name); }

protected:
    RacerPoses() {
        // Switched on before the model is created, so that complaints raised while it is set up
        // are logged too.
        world->log().SetEnabled(true);
        engine::GameObject& model =
            engine::Instantiate(content::MakeRaceCharacter("Skater", kLook));
        animator = model.GetComponent<engine::Animator>();
        driver = model.GetComponent<game::PlayerMoveAnimation>();
        // Each name in kAll must exist below the model: FindPart gives null for a missing one, and
        // Poses() dereferences every entry.
        for (const char* name : kAll)
            part[name] = FindPart(model.transform(), name);
        // Has to come after the lookup, which fills the map Poses() reads, and before the first
        // frame, which may already move parts.
        rest = Poses();
    }

    // Searches depth first and returns the first match, testing a child before its descendants.
    // The root itself is not tested, and null means no such name.
    static Transform* FindPart(Transform& root, const std::string& name) {
        for (Transform* child : root.children()) {
            if (child->gameObject().name == name)
                return child;
            if (Transform* found = FindPart(*child, name))
                return found;
        }
        return nullptr;
    }

    // Uses local poses, so a part that is merely carried along by its parent does not count as
    // moved.
    std::map<std::string, PartPose> Poses() const {
        std::map<std::string, PartPose> poses;
        for (const auto& [name, t] : part)
            poses[name] = {t->localPosition(), t->localRotation()};
        return poses;
    }

    // How far each part is from its rest pose: the larger of its turn in degrees and its shift
    // in hundredths of a unit.
    std::map<std::string, float> Away() const {
        std::map<std::string, float> away;
        for (const auto& [name, t] : part) {
            const PartPose& r = rest.at(name);
            // The inverse of the rest rotation times the current one leaves just the turn between
            // them, whatever the rest rotation was.
            const float turn =
                glm::degrees(glm::angle(glm::inverse(r.rotation) * t->localRotation()));
            // The factor puts shifts on a scale like that of degrees: a shift of 0.03 units counts
            // as 3, so with a turn of 5 degrees the part is 5 away.
            const float shift = glm::length(t->localPosition() - r.position) * 100.0f;
            away[name] = std::max(turn, shift);
        }
        return away;
    }

    // Picks the log events whose text starts with "Animator on" from the whole world's trace, so
    // it covers every animator in the test, not just this racer's.
    std::vector<std::string> AnimatorComplaints() const {
        std::vector<std::string> lines;
        for (const auto& event : world->trace().EventsNamed("log")) {
            const std::string text = event["text"];
            if (text.rfind("Animator on", 0) == 0)
                lines.push_back(text);
        }
        return lines;
    }

    engine::Animator* animator = nullptr;
    game::PlayerMoveAnimation* driver = nullptr;
    std::map<std::string, Transform*> part;
    std::map<std::string, PartPose> rest;
};

struct PoseCase {
    const char* name;
    // Set to true together before the first frame; an empty list leaves the animator in its
    // default state.
    std::vector<const char*> parameters;
    const char* state;
    // What the pose must look like once the blend is over.
    std::function<void(const RacerPoses&)> looks;
};

void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the existing fixture through WithParamInterface, so the plain TEST_F tests
// can use RacerPoses without one.
class RacerPoseCases : public RacerPoses, public testing::WithParamInterface<PoseCase> {};

TEST_P(RacerPoseCases, ShowTheirStateAndMoveEveryPart) {
    const PoseCase& c = GetParam();
    for (const char* parameter : c.parameters)
        animator->SetBool(parameter, true);
    // Keeps each part's greatest distance over the run, because a swaying part may be passing
    // through its rest pose on the last frame.
    std::map<std::string, float> farthest;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (const auto& [name, away] : Away())
            farthest[name] = std::max(farthest[name], away);
    }
    EXPECT_EQ(animator->currentState(), c.state);
    // The limit is half a degree or 0.005 units, low enough for gentle motion but above rounding
    // noise. It holds for Idle as well.
    for (const char* name : kAll)
        EXPECT_GT(farthest[name], 0.5f) << name << " never moves";
    c.looks(*this);
    EXPECT_EQ(AnimatorComplaints(), std::vector<std::string>{});
}

// The last three cases fix the precedence: Win over Collide over Release over Drag. Cases without
// a pose check still pass an empty lambda, because calling an empty std::function would throw.
INSTANTIATE_TEST_SUITE_P(
    States, RacerPoseCases,
    testing::Values(PoseCase{"Idle", {}, states::kIdle, [](const RacerPoses&) {}},
                    // Leaning back in the seat with the hands down at its sides.
                    PoseCase{"Drag",
                             {"IsDrag"},
                             states::kDrag,
                             [](const RacerPoses& r) {
                                 // Forward is +z, so a negative z in the torso's up direction
                                 // means leaning back, here by at least about 11.5 degrees.
                                 EXPECT_LT(r.Part(parts::kTorso).up().z, -0.2f);
                                 // Lower than at rest, where the hands lie on the knees.
                                 for (const char* arm : {parts::kArmL, parts::kArmR})
                                     EXPECT_LT(r.Pointing(arm).y, -0.75f) << arm;
                             }},
                    // Arms thrown forward.
                    PoseCase{"Release",
                             {"IsRelease"},
                             states::kRelease,
                             [](const RacerPoses& r) {
                                 // Within 60 degrees of straight ahead, since cos 60 is 0.5.
                                 for (const char* arm : {parts::kArmL, parts::kArmR})
                                     EXPECT_GT(r.Pointing(arm).z, 0.5f) << arm;
                             }},
                    // Hands up before the face.
                    PoseCase{"Collide",
                             {"IsCollide"},
                             states::kCollide,
                             [](const RacerPoses& r) {
                                 for (const char* arm : {parts::kArmL, parts::kArmR}) {
                                     // Forward and above the horizontal at once; arms merely
                                     // thrown forward and down would fail the second check.
                                     EXPECT_GT(r.Pointing(arm).z, 0.6f) << arm;
                                     EXPECT_GT(r.Pointing(arm).y, 0.0f) << arm;
                                 }
                             }},
                    // Both arms up.
                    PoseCase{"Win",
                             {"IsWin"},
                             states::kWin,
                             [](const RacerPoses& r) {
                                 // Within about 37 degrees of straight up.
                                 for (const char* arm : {parts::kArmL, parts::kArmR})
                                     EXPECT_GT(r.Pointing(arm).y, 0.8f) << arm;
                             }},
                    // The most urgent state shows when several parameters are set.
                    PoseCase{"ReleaseBeatsDrag",
                             {"IsDrag", "IsRelease"},
                             states::kRelease,
                             [](const RacerPoses&) {}},
                    PoseCase{"CollideBeatsTheAim",
                             {"IsDrag", "IsRelease", "IsCollide"},
                             states::kCollide,
                             [](const RacerPoses&) {}},
                    PoseCase{"WinBeatsAll",
                             {"IsDrag", "IsRelease", "IsCollide", "IsWin"},
                             states::kWin,
                             [](const RacerPoses&) {}}),
    [](const testing::TestParamInfo<PoseCase>& info) { return info.param.name; });

// Each request is followed by one frame before the state is read. The state's name changes at once
// while the pose is still blending, which is why the rest check waits half a second longer.
TEST_F(RacerPoses, TheDriverSwitchesTheStatesAndABumpEnds) {
    Frames(1);
    EXPECT_EQ(animator->currentState(), states::kIdle);
    driver->PlayCollideAnim(true);
    Frames(1);
    EXPECT_EQ(animator->currentState(), states::kCollide);
    driver->PlayCollideAnim(false);
    Frames(1);
    EXPECT_EQ(animator->currentState(), states::kIdle);
    // Back at rest within the blend, give or take the idle's breathing.
    Seconds(0.5);
    // Eight degrees or 0.08 units leaves room for idle motion but not for arms still raised from
    // the bump.
    for (const auto& [name, away] : Away())
        EXPECT_LT(away, 8.0f) << name;
    driver->PlayWinAnim();
    Frames(1);
    EXPECT_EQ(animator->currentState(), states::kWin);
    EXPECT_EQ(AnimatorComplaints(), std::vector<std::string>{});
}

TEST_F(RacerPoses, ThePreviewLoopSwaysTheWholeFigure) {
    engine::GameObject& preview =
        engine::Instantiate(content::MakePreviewCharacter("Skater Preview", kLook));
    // Searched from the preview's own root, because the fixture's racer is in the same world and
    // has a body of the same name.
    Transform* body = FindPart(preview.transform(), parts::kBody);
    ASSERT_NE(body, nullptr);
    // Both start at zero, facing straight ahead, so a figure that turned to one side alone would
    // leave the other at 0 and fail.
    float leftmost = 0, rightmost = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        const glm::vec3 facing = body->forward();
        leftmost = std::min(leftmost, facing.x);
        rightmost = std::max(rightmost, facing.x);
    }
    // Both sides turn towards the shop's camera.
    EXPECT_LT(leftmost, -0.35f);
    // A sideways component of 0.35 is a turn of about 20 degrees.
    EXPECT_GT(rightmost, 0.35f);
    EXPECT_EQ(AnimatorComplaints(), std::vector<std::string>{});
}

}  // namespace
