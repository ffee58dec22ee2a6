/*
 * Measures the models that racers and the shop show: their size, their seat and floor contact, the
 * parts they are made of and the animators they carry. Most tests instantiate a model from the
 * catalogue file's looks and then read its transforms, visible bounds or mesh vertices. The racers
 * are dressed by one shared helper, and animator warnings are gathered from the world's trace. The
 * last test follows who shares and who keeps a mesh.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/art/chair_models.h"
#include "content/art/character_models.h"
#include "content/art/photo_studio.h"
#include "content/art/racer_poses.h"
#include "content/formats/catalogue_file.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "racers/player_move_animation.h"
#include "support/world_fixture.h"

namespace {
using content::Accessory;
using content::CatalogueFile;
using content::SkinLook;
using engine::GameObject;

// The racer stands where a level would put it: its origin half a unit above the track.
constexpr glm::vec3 kRacerAt{3.0f, 0.5f, -60.0f};
constexpr float kFloor = 0.0f;
// The eyes are found by this colour alone, so it has to match what the head's mesh is painted
// with.
constexpr engine::Color kEyeColour = engine::Hex(0x2b2233);

class RaceModels : public testing_support::WorldTest {
protected:
    // AnimatorComplaints reads the trace's log events, so logging is on before any model is made;
    // an empty list then means something.
    RaceModels() { world->log().SetEnabled(true); }

    // Dressed as the racer dresses itself: the character first, then the chair.
    GameObject& Racer(const content::SkinFileEntry& skin, const content::ChairFileEntry& chair) {
        GameObject& racer = engine::CreateGameObject("Racer");
        racer.transform().SetPosition(kRacerAt);
        engine::Instantiate(content::MakeRaceCharacter(skin.name, skin.look), &racer.transform());
        engine::Instantiate(content::MakeRaceChair(chair.name, chair.look), &racer.transform());
        return racer;
    }

    std::vector<std::string> AnimatorComplaints() const {
        std::vector<std::string> lines;
        for (const auto& event : world->trace().EventsNamed("log")) {
            const std::string text = event["text"];
            // A search from position 0 that must match at 0: true only for lines that begin with
            // the words.
            if (text.rfind("Animator on", 0) == 0)
                lines.push_back(text);
        }
        return lines;
    }

    const CatalogueFile file = CatalogueFile::Load();
};

TEST_F(RaceModels, EverySkinOnEveryChairRollsOnTheFloorWithinTheRacersSize) {
    for (const auto& skin : file.skins) {
        for (const auto& chair : file.chairs) {
            SCOPED_TRACE(skin.name + " on " + chair.name);
            GameObject& racer = Racer(skin, chair);
            const content::Bounds all = content::VisibleBounds(racer);
            EXPECT_NEAR(all.min.y, kFloor, 0.005f) << "the casters do not touch the floor";
            EXPECT_GE(all.max.y - kFloor, 1.55f);
            EXPECT_LE(all.max.y - kFloor, 1.9f);
            // Axes 0 and 2 are x and z. With the racer at x 3, everything visible must lie between
            // 2.34 and 3.66.
            for (int axis : {0, 2}) {
                EXPECT_LE(all.max[axis] - kRacerAt[axis], 0.66f) << "axis " << axis;
                EXPECT_GE(all.min[axis] - kRacerAt[axis], -0.66f) << "axis " << axis;
            }
            // The frame after Destroy lets this racer go before the next one is put on the same
            // spot.
            engine::Destroy(racer);
            Frames(1);
        }
    }
}

TEST_F(RaceModels, TheCharacterSitsOnTheSeatFacingForward) {
    for (const auto& skin : file.skins) {
        SCOPED_TRACE(skin.name);
        GameObject& racer = Racer(skin, file.chairs[0]);
        const engine::Transform* floor = racer.transform().Find(skin.name)->Find("Floor");
        ASSERT_NE(floor, nullptr);
        const engine::Transform* hips = floor->Find(content::parts::kBody);
        ASSERT_NE(hips, nullptr);
        // Measured at the hips' own origin, which may lie up to 0.05 above the seat but never
        // below it.
        const float hipHeight = hips->position().y - kFloor;
        EXPECT_GE(hipHeight, content::kSeatTop);
        EXPECT_LE(hipHeight, content::kSeatTop + 0.05f);
        // The eyes look along +z: their vertices sit well in front of the head's middle.
        const engine::Transform* head =
            hips->Find(content::parts::kTorso)->Find(content::parts::kHead);
        const auto* renderer = head->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        const content::Bounds whole = content::VisibleBounds(head->gameObject());
        glm::vec3 eyes(0.0f);
        int count = 0;
        for (size_t i = 0; i < renderer->mesh->vertexCount(); ++i) {
            // Vertices are stored in the head's own space, so each goes through the head's matrix.
            // The 1 in the fourth place makes the matrix's translation count.
            if (glm::length(renderer->mesh->colors[i] - kEyeColour) < 1e-3f) {
                eyes += glm::vec3(head->localToWorldMatrix() *
                                  glm::vec4(renderer->mesh->positions[i], 1.0f));
                ++count;
            }
        }
        // Stops the test before the division when no vertex has the eye colour.
        ASSERT_GT(count, 0);
        eyes /= static_cast<float>(count);
        EXPECT_GT(eyes.z - whole.centre().z, 0.15f);
        // The mean of both eyes: at x 2.9 and 3.1 they would average 3.0, the racer's own x, while
        // a lone or shifted eye would pull it aside.
        EXPECT_NEAR(eyes.x, kRacerAt.x, 0.01f) << "the eyes are not either side of the nose";
        engine::Destroy(racer);
        Frames(1);
    }
}

// The highest point of the mesh's surface straight above (x, z) and lower than `below`, if any.
std::optional<float> SurfaceTop(const engine::Mesh& mesh, float x, float z, float below) {
    std::optional<float> top;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]];
        const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
        // Twice the signed area of the triangle as seen from above. Near zero, the triangle stands
        // upright or has collapsed and offers no surface to sit on.
        const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::abs(det) < 1e-9f)
            continue;
        // The weights of a and b at (x, z), with c taking the rest; a negative weight or a sum
        // over 1 puts the point outside. Dividing by det cancels its sign, so triangles wound
        // either way count.
        const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / det;
        const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / det;
        if (u < 0 || v < 0 || u + v > 1)
            continue;
        // The same weights give the height. For a (0, 1, 0), b (1, 2, 0), c (0, 3, 1) and the
        // point x 0.25, z 0.25, u is 0.5 and v is 0.25, so y is 0.5 + 0.5 + 0.75 = 1.75.
        const float y = u * a.y + v * b.y + (1 - u - v) * c.y;
        // Surfaces at or above the limit are passed over rather than ending the search. With no
        // triangle over the point the result stays empty, which the caller takes for a hole.
        if (y < below && (!top || y > *top))
            top = y;
    }
    return top;
}

// Wherever the sitter's hips and thighs go, the chair's surface is the seat at the shared
// height: nothing pokes up through the sitter and there is no hole to fall through.
TEST_F(RaceModels, EveryChairHasItsSeatAtTheSharedHeight) {
    for (const auto& chair : file.chairs) {
        SCOPED_TRACE(chair.name);
        const engine::MeshRef mesh = content::ChairMesh(chair.look);
        for (float x = -0.2f; x <= 0.2f; x += 0.1f) {
            for (float z = -0.15f; z <= 0.2f; z += 0.07f) {
                // The limit of 1.0 keeps whatever part of a chair rises that high from being taken
                // for the seat.
                const std::optional<float> top = SurfaceTop(*mesh, x, z, 1.0f);
                ASSERT_TRUE(top) << "no seat at " << x << ", " << z;
                EXPECT_NEAR(*top, content::kSeatTop, 0.02f) << "at " << x << ", " << z;
            }
        }
    }
}

TEST_F(RaceModels, TheCharactersRootCarriesTheDriverAndTheChairNoAnimator) {
    for (const auto& skin : file.skins) {
        SCOPED_TRACE(skin.name);
        GameObject& model = engine::Instantiate(content::MakeRaceCharacter(skin.name, skin.look));
        auto* animator = model.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(model.GetComponent<game::PlayerMoveAnimation>(), nullptr);
        for (const char* parameter : content::racer_parameters::kAll)
            EXPECT_FALSE(animator->GetBool(parameter));
        // The driver's animator must be the only one, counting inactive objects too.
        EXPECT_EQ(model.GetComponentsInChildren<engine::Animator>(true).size(), 1u);
    }
    for (const auto& chair : file.chairs) {
        GameObject& model = engine::Instantiate(content::MakeRaceChair(chair.name, chair.look));
        EXPECT_TRUE(model.GetComponentsInChildren<engine::Animator>(true).empty()) << chair.name;
    }
    // Read last, so that it covers every model made in both loops.
    EXPECT_EQ(AnimatorComplaints(), std::vector<std::string>{});
}

// The game looks for its driver on the last animator among the racer's active children.
TEST_F(RaceModels, TheLastAnimatorUnderADressedRacerIsTheCharactersDriver) {
    // Both orders of dressing are tried, since the last animator found depends on the order of the
    // children; it comes out right either way only while chairs carry none.
    for (bool chairFirst : {false, true}) {
        SCOPED_TRACE(chairFirst ? "chair first" : "character first");
        GameObject& racer = engine::CreateGameObject("Racer");
        const auto& skin = file.skins[1];
        const auto& chair = file.chairs[2];
        if (chairFirst)
            engine::Instantiate(content::MakeRaceChair(chair.name, chair.look), &racer.transform());
        GameObject& character = engine::Instantiate(
            content::MakeRaceCharacter(skin.name, skin.look), &racer.transform());
        if (!chairFirst)
            engine::Instantiate(content::MakeRaceChair(chair.name, chair.look), &racer.transform());
        const auto animators = racer.GetComponentsInChildren<engine::Animator>();
        ASSERT_FALSE(animators.empty());
        // Compares addresses: it must be this very character, not just one like it.
        EXPECT_EQ(&animators.back()->gameObject(), &character);
        EXPECT_NE(animators.back()->GetComponent<game::PlayerMoveAnimation>(), nullptr);
    }
}

TEST_F(RaceModels, EveryMovingPartIsANamedChildAndAllButTheBodyShow) {
    const auto& skin = file.skins[0];
    GameObject& model = engine::Instantiate(content::MakeRaceCharacter(skin.name, skin.look));
    // Holds the objects found, not their names, so at the end its size shows that each name led to
    // a part of its own.
    std::set<const engine::Transform*> found;
    for (const char* name : content::parts::kAll) {
        // A depth-first walk from the root that stops at the first object of that name, however
        // deep it hangs. The stack starts afresh for each name.
        std::vector<const engine::Transform*> stack{&model.transform()};
        const engine::Transform* part = nullptr;
        while (!stack.empty() && !part) {
            const engine::Transform* t = stack.back();
            stack.pop_back();
            if (t->gameObject().name == name)
                part = t;
            stack.insert(stack.end(), t->children().begin(), t->children().end());
        }
        ASSERT_NE(part, nullptr) << name;
        found.insert(part);
        const auto* renderer = part->gameObject().GetComponent<engine::MeshRenderer>();
        if (std::string(name) == content::parts::kBody) {
            // The body is only a joint for the parts under it and draws nothing itself.
            EXPECT_EQ(renderer, nullptr);
        } else {
            ASSERT_NE(renderer, nullptr) << name;
            EXPECT_TRUE(renderer->mesh && renderer->material) << name;
        }
    }
    EXPECT_EQ(found.size(), content::parts::kAll.size());
}

// Each accessory changes the head, and the look's colours are the ones used.
TEST_F(RaceModels, AccessoriesGiveEveryHeadItsOwnShape) {
    // Three colours far apart, so the search below can't take skin for hair.
    const SkinLook base{engine::Hex(0x3a7bd5), engine::Hex(0xf1c27d), engine::Hex(0x3b2a1a)};
    const Accessory all[] = {Accessory::None,       Accessory::Cap,     Accessory::Crown,
                             Accessory::Headphones, Accessory::Halo,    Accessory::Horns,
                             Accessory::Bow,        Accessory::Glasses, Accessory::Helmet};
    // A head's shape is boiled down to its vertex count, top, width and depth. Two accessories
    // that agree in all four would fall together and leave the set short.
    std::set<std::tuple<size_t, float, float, float>> shapes;
    for (Accessory accessory : all) {
        SkinLook look = base;
        look.accessory = accessory;
        GameObject& model = engine::Instantiate(content::MakeRaceCharacter("Head test", look));
        const auto renderers = model.GetComponentsInChildren<engine::MeshRenderer>();
        const engine::Mesh* head = nullptr;
        for (const auto* renderer : renderers) {
            if (renderer->gameObject().name == content::parts::kHead)
                head = renderer->mesh.get();
        }
        ASSERT_NE(head, nullptr);
        // The bounds start inside out, so the first vertex sets both.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : head->positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        shapes.insert({head->vertexCount(), hi.y, hi.x - lo.x, hi.z - lo.z});
        // Colours are floats, so they are matched by distance and not for equality.
        auto has = [&](engine::Color colour) {
            for (const engine::Color& c : head->colors) {
                if (glm::length(c - colour) < 1e-4f)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(has(look.skin)) << static_cast<int>(accessory);
        // A helmet covers all the hair.
        EXPECT_EQ(has(look.hair), accessory != Accessory::Helmet) << static_cast<int>(accessory);
    }
    EXPECT_EQ(shapes.size(), std::size(all));
}

TEST_F(RaceModels, PreviewsStandOnTheFloorAndKeepMoving) {
    for (const auto& skin : file.skins) {
        SCOPED_TRACE(skin.name);
        GameObject& model =
            engine::Instantiate(content::MakePreviewCharacter(skin.name, skin.look));
        // The model has no parent and is not moved, so its floor is at y 0, not half a unit below
        // as for a racer.
        const content::Bounds standing = content::VisibleBounds(model);
        EXPECT_NEAR(standing.min.y, 0.0f, 0.01f) << "the feet are not on the floor";
        EXPECT_GE(standing.max.y, 1.6f);
        EXPECT_LE(standing.max.y, 1.95f);
        // The shop's figure is animated, yet must not carry the component that drives a racer.
        EXPECT_EQ(model.GetComponent<game::PlayerMoveAnimation>(), nullptr);
        ASSERT_NE(model.GetComponent<engine::Animator>(), nullptr);
        engine::Destroy(model);
    }
    const auto& chair = file.chairs[0];
    GameObject& turntable = engine::Instantiate(content::MakePreviewChair(chair.name, chair.look));
    EXPECT_NEAR(content::VisibleBounds(turntable).min.y, 0.0f, 0.005f);
    const engine::Transform* spun = turntable.transform().Find("Turntable");
    ASSERT_NE(spun, nullptr);
    Frames(2);
    // The angle turned comes from the dot product of the two forward vectors. Rounding can push
    // that just past 1, where acos gives no number, hence the clamp. It tells how far the chair
    // turned, not which way.
    const glm::vec3 before = spun->forward();
    Seconds(1.0);
    // 40 degrees a second, on the spot.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(before, spun->forward()), -1.0f, 1.0f))),
                40.0f, 1.0f);
    // The turn must not carry the chair away from its place.
    EXPECT_EQ(spun->localPosition(), glm::vec3(0));
    EXPECT_EQ(AnimatorComplaints(), std::vector<std::string>{});
}

}  // namespace

// A skin's two models are one figure: the race and the shop models share every mesh but the
// legs', and a chair's two models share its mesh, however often they are made.
TEST_F(RaceModels, BothModelsOfAnEntryShareTheirMeshes) {
    const auto& skin = file.skins[2];
    const content::CharacterModels models =
        content::MakeCharacterModels(skin.name, skin.name + " Preview", skin.look);
    // Gives the mesh of the first renderer whose object has that name. Two missing parts would
    // both give null and compare equal, so a missing one is reported as a failure of its own.
    auto meshOf = [](GameObject& model, const std::string& part) -> engine::MeshRef {
        for (const engine::MeshRenderer* renderer :
             model.GetComponentsInChildren<engine::MeshRenderer>()) {
            if (renderer->gameObject().name == part)
                return renderer->mesh;
        }
        ADD_FAILURE() << "no " << part;
        return nullptr;
    };
    GameObject& race = engine::Instantiate(models.race);
    GameObject& preview = engine::Instantiate(models.preview);
    // A second copy of the race model, to tell meshes shared by all copies from meshes made for
    // each.
    GameObject& again = engine::Instantiate(models.race);
    for (const char* part :
         {content::parts::kTorso, content::parts::kHead, content::parts::kArmL}) {
        EXPECT_EQ(meshOf(race, part), meshOf(preview, part)) << part;
        EXPECT_EQ(meshOf(race, part), meshOf(again, part)) << part;
    }
    // The legs are the exception, as one figure sits and the other stands.
    EXPECT_NE(meshOf(race, content::parts::kLegL), meshOf(preview, content::parts::kLegL));
    // The left leg of one copy against the right leg of another: a single seated mesh serves both
    // sides.
    EXPECT_EQ(meshOf(race, content::parts::kLegL), meshOf(again, content::parts::kLegR));

    // Once no model shows them, the shop model's own meshes go; the race model's stay for the
    // races to come.
    const std::weak_ptr<const engine::Mesh> standingLeg = meshOf(preview, content::parts::kLegL);
    // Weak pointers watch the meshes without keeping them alive, and the references that meshOf
    // returns end with each statement.
    const std::weak_ptr<const engine::Mesh> seatedLeg = meshOf(race, content::parts::kLegL);
    for (GameObject* model : {&race, &preview, &again})
        engine::Destroy(*model);
    // Lets the destroyed models go before the meshes are checked. `models` is still in scope, so
    // holding the shop's template must not by itself keep the standing leg.
    Frames(1);
    EXPECT_TRUE(standingLeg.expired());
    EXPECT_FALSE(seatedLeg.expired());

    const auto& chair = file.chairs[1];
    const content::ChairModels chairs =
        content::MakeChairModels(chair.name, chair.name + " Preview", chair.look);
    GameObject& seat = engine::Instantiate(chairs.race);
    GameObject& turntable = engine::Instantiate(chairs.preview);
    // The same mesh hangs under a different name in each model, so each is asked for by its own.
    EXPECT_EQ(meshOf(seat, "Chair"), meshOf(turntable, "Turntable"));
}
