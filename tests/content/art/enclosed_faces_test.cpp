/*
 * Checks which triangles content::DropEnclosedFaces takes out of a mesh merged from several parts.
 * Each case builds its parts, merges them and runs the drop on a copy, so the untouched merge
 * stays as the reference. KeptPerPart then walks both index lists and counts the survivors of each
 * part, which the test compares with the words "none", "all" or "some" in the case. This relies on
 * the merge laying out triangles part by part, and on the drop leaving vertices and triangle order
 * alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/art/enclosed_faces.h"
#include "content/art/shape_kit.h"

namespace {
namespace MB = engine::MeshBuilder;
namespace SK = content::ShapeKit;
using engine::Mesh;
using glm::vec3;

struct EncloseCase {
    std::string name;
    // A function rather than a finished list, so the meshes are built when the test runs and not
    // when the cases are registered.
    std::function<std::vector<MB::MeshPart>()> parts;
    // Triangles of each part expected to go: all, none or some of them.
    std::vector<const char*> dropped;
};

// GoogleTest finds this overload by its argument type and prints the name for a failing case;
// without it the parameter would appear as raw bytes.
void PrintTo(const EncloseCase& c, std::ostream* os) {
    *os << c.name;
}

MB::MeshPart At(Mesh mesh, vec3 position, vec3 scale = vec3(1)) {
    return {std::move(mesh), MB::Pose(position, vec3(0), scale), engine::colors::white};
}

// Whether triangle `t` of the merged mesh survived: its three indices still follow in order.
std::vector<size_t> KeptPerPart(const Mesh& before, const Mesh& after,
                                const std::vector<MB::MeshPart>& parts) {
    std::vector<size_t> kept(parts.size(), 0);
    // Cursor into the surviving indices; it advances by one triangle on each match. With A B C D
    // before and A D after, A matches, B and C are compared with D and fail, then D matches and
    // the cursor ends at 6.
    size_t next = 0;
    size_t first = 0;
    for (size_t p = 0; p < parts.size(); ++p) {
        const size_t count = parts[p].mesh.indices.size() / 3;
        for (size_t t = first; t < first + count; ++t) {
            // The length check comes first, so the iterators never run past the end once all
            // survivors are matched.
            const bool same = next + 3 <= after.indices.size() &&
                              std::equal(after.indices.begin() + static_cast<long>(next),
                                         after.indices.begin() + static_cast<long>(next + 3),
                                         before.indices.begin() + static_cast<long>(3 * t));
            if (same) {
                ++kept[p];
                next += 3;
            }
        }
        first += count;
    }
    // A changed, added or reordered triangle would block the cursor, leaving it short of the end
    // and making the counts meaningless.
    EXPECT_EQ(next, after.indices.size()) << "the kept triangles are the old ones, in order";
    return kept;
}

class EnclosedFaces : public testing::TestWithParam<EncloseCase> {};

TEST_P(EnclosedFaces, GoOnlyWhenWhollyInsideAClosedPart) {
    const EncloseCase& c = GetParam();
    const std::vector<MB::MeshPart> parts = c.parts();
    const Mesh before = MB::Merge(parts);
    Mesh after = before;
    content::DropEnclosedFaces(after, parts);
    // Vertices must stay even when no triangle uses them any more: renumbered indices could not be
    // compared with the old ones.
    EXPECT_EQ(after.positions.size(), before.positions.size());
    after.Validate();
    const std::vector<size_t> kept = KeptPerPart(before, after, parts);
    for (size_t p = 0; p < parts.size(); ++p) {
        const size_t all = parts[p].mesh.indices.size() / 3;
        // Made a std::string so that == compares text and not pointers. A case needs one word for
        // each part, since the index is not checked.
        const std::string dropped = c.dropped[p];
        if (dropped == "none") {
            EXPECT_EQ(kept[p], all) << "part " << p;
        } else if (dropped == "all") {
            EXPECT_EQ(kept[p], 0u) << "part " << p;
        } else {
            EXPECT_GT(kept[p], 0u) << "part " << p;
            EXPECT_LT(kept[p], all) << "part " << p;
        }
    }
    // The version must change exactly when triangles went, so the cases that drop nothing also
    // prove that it stays put.
    EXPECT_EQ(after.version != before.version, after.indices.size() != before.indices.size());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, EnclosedFaces,
    testing::Values(EncloseCase{"ABallInsideABall",
                                [] {
                                    return std::vector{At(MB::Sphere(1.0f, 16, 12), vec3(0)),
                                                       At(MB::Sphere(0.3f, 8, 6), {0.2f, 0, 0})};
                                },
                                {"none", "all"}},
                    EncloseCase{"ABallHalfSunkInABox",
                                [] {
                                    // The box reaches x = 0.5, just where the ball has its centre,
                                    // so one half of the ball is buried and the other sticks out.
                                    return std::vector{At(SK::RoundedBox(vec3(1), 0.1f), vec3(0)),
                                                       At(MB::Sphere(0.3f, 16, 12), {0.5f, 0, 0})};
                                },
                                {"none", "some"}},
                    EncloseCase{"ABallInATorusHole",
                                [] {
                                    // The ring's hole has a radius of 1.0 - 0.4 = 0.6. The ball of
                                    // 0.2 sits within the torus's bounds but outside its solid, so
                                    // bounds alone must not decide.
                                    return std::vector{At(SK::Torus(1.0f, 0.4f), vec3(0)),
                                                       At(MB::Sphere(0.2f, 8, 6), vec3(0))};
                                },
                                {"none", "none"}},
                    EncloseCase{"ABallUnderAnOpenPlane",
                                [] {
                                    return std::vector{At(MB::Plane({4, 4}), vec3(0)),
                                                       At(MB::Sphere(0.2f, 8, 6), {0, -0.5f, 0})};
                                },
                                {"none", "none"}},
                    EncloseCase{"TwoBallsInTheSamePlace",
                                [] {
                                    // Each surface lies on the other, not inside it. If touching
                                    // counted as enclosed, both balls could vanish.
                                    return std::vector{At(MB::Sphere(0.5f, 12, 8), vec3(0)),
                                                       At(MB::Sphere(0.5f, 12, 8), vec3(0))};
                                },
                                {"none", "none"}},
                    EncloseCase{"ARodEndInASleeveAndAScaledCap",
                                [] {
                                    // The sleeve spans y -0.5 to 0.5 and the rod 0.3 to 1.3, so
                                    // just the rod's lower end is buried. The unit ball fits
                                    // inside the sleeve only after its scale of 0.05, which shows
                                    // that the part's pose counts.
                                    return std::vector{
                                        At(MB::Cylinder(0.1f, 1.0f, 12), vec3(0)),
                                        At(MB::Cylinder(0.04f, 1.0f, 10), {0, 0.8f, 0}),
                                        At(MB::Sphere(1.0f, 12, 8), {0, -0.3f, 0},
                                           {0.05f, 0.05f, 0.05f})};
                                },
                                {"none", "some", "all"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
