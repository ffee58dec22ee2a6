/*
 * Checks the ShapeKit meshes and the helpers around them. The parameterised test builds each shape
 * and compares its bounds and enclosed volume with the ideal solid, then checks that normals have
 * unit length and agree with the triangle winding. SignedVolume does much of the work, since holes
 * and inward faces both change its result. The single tests cover refused arguments, mirrored
 * parts, colour shading and the cutting of segment counts in a coarse part list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/art/shape_kit.h"

namespace {
using content::ShapeKit::PartList;
using engine::Mesh;
namespace SK = content::ShapeKit;

struct ShapeCase {
    std::string name;
    std::function<Mesh()> build;
    glm::vec3 min, max;  // the bounds the shape must fill
    float volume;        // of the solid it stands for
    // Flat facets cut corners off a curved solid, so round shapes need more slack than the sharp
    // box, whose volume is exact but for rounding.
    float volumeTolerance;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds up the signed tetrahedra between the origin and each triangle. Outward faces count positive
// and inward ones negative, and for a closed mesh the position of the origin does not matter.
float SignedVolume(const Mesh& mesh) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        sum += glm::dot(
            mesh.positions[mesh.indices[i]],
            glm::cross(mesh.positions[mesh.indices[i + 1]], mesh.positions[mesh.indices[i + 2]]));
    }
    return sum / 6.0f;
}

constexpr float kPi = glm::pi<float>();
// A rounded box's volume: the inner box grown by r on every side.
float RoundedVolume(glm::vec3 s, float r) {
    // The core left after taking r off both ends of each axis. r must not exceed half the smallest
    // side, or the core turns negative.
    const glm::vec3 in = s - 2 * r;
    // Core, six face slabs, twelve quarter cylinders that make one full cylinder per axis, and
    // eight corners that make one ball. For 0.8 x 0.4 x 0.6 with r 0.1 the core is 0.6 x 0.2 x
    // 0.4, giving 0.048 + 0.088 + 0.0377 + 0.0042, about 0.178.
    return in.x * in.y * in.z + 2 * r * (in.x * in.y + in.y * in.z + in.x * in.z) +
           kPi * r * r * (in.x + in.y + in.z) + 4.0f / 3.0f * kPi * r * r * r;
}

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, AreClosedOutwardSolidsOfTheirSize) {
    const ShapeCase& c = GetParam();
    const Mesh mesh = c.build();
    // An assertion, since the loops below index positions and normals without checking.
    ASSERT_NO_THROW(mesh.Validate());
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Near on both ends, not merely within: a shape that is too small fails as well.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], c.min[axis], 2e-3f) << "axis " << axis;
        EXPECT_NEAR(hi[axis], c.max[axis], 2e-3f) << "axis " << axis;
    }
    // Inward faces or a hole would pull the enclosed volume away from the solid's.
    EXPECT_NEAR(SignedVolume(mesh), c.volume, c.volumeTolerance);
    for (const glm::vec3& n : mesh.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], d = mesh.indices[i + 2];
        // The cross product points to the side from which the triangle winds counter-clockwise.
        // Comparing it with the sum of the corner normals allows for smooth normals that tilt away
        // from the flat face.
        const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                          mesh.positions[d] - mesh.positions[a]);
        // A triangle with two corners in one place has no direction to compare.
        if (glm::length(face) < 1e-9f)
            continue;  // the pole of a dome
        EXPECT_GT(glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[d]), 0.0f)
            << "triangle " << i / 3 << " winds against its normals";
    }
}

// The ring volumes follow 2 * pi^2 * R * r^2, where 0.01 is r squared, and half of that for the
// 180 degree arc. The dome is half a ball, with 0.125 as 0.5 cubed.
INSTANTIATE_TEST_SUITE_P(
    ShapeKit, Shapes,
    testing::Values(
        ShapeCase{"RoundedBox",
                  [] {
                      return SK::RoundedBox({0.8f, 0.4f, 0.6f}, 0.1f, 4);
                  },
                  {-0.4f, -0.2f, -0.3f},
                  {0.4f, 0.2f, 0.3f},
                  RoundedVolume({0.8f, 0.4f, 0.6f}, 0.1f),
                  0.004f},
        ShapeCase{"RoundedBoxSharp",
                  [] {
                      return SK::RoundedBox({1, 2, 3}, 0.0f);
                  },
                  {-0.5f, -1, -1.5f},
                  {0.5f, 1, 1.5f},
                  6.0f,
                  1e-4f},
        // A radius beyond half the smallest side is held to it: a rounded slab, not a blob.
        ShapeCase{"RoundedBoxClamped",
                  [] {
                      // The radius of 5 is held to 0.1, half of the 0.2 side, so the expected
                      // volume is worked out with 0.1 and comes to about 0.267.
                      return SK::RoundedBox({1, 0.2f, 1}, 5.0f, 6);
                  },
                  {-0.5f, -0.1f, -0.5f},
                  {0.5f, 0.1f, 0.5f},
                  RoundedVolume({1, 0.2f, 1}, 0.1f),
                  0.004f},
        ShapeCase{"Torus",
                  [] { return SK::Torus(0.5f, 0.1f, 360, 48, 16); },
                  {-0.6f, -0.1f, -0.6f},
                  {0.6f, 0.1f, 0.6f},
                  2 * kPi* kPi * 0.5f * 0.01f,
                  0.004f},
        // Half a ring centred on +z, its ends capped.
        ShapeCase{"TorusArc",
                  [] { return SK::Torus(0.5f, 0.1f, 180, 32, 16); },
                  {-0.6f, -0.1f, 0.0f},
                  {0.6f, 0.1f, 0.6f},
                  kPi* kPi * 0.5f * 0.01f,
                  0.003f},
        ShapeCase{"Dome",
                  [] { return SK::Dome(0.5f, 48, 16); },
                  {-0.5f, 0, -0.5f},
                  {0.5f, 0.5f, 0.5f},
                  2.0f / 3.0f * kPi * 0.125f,
                  0.004f}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(ShapeKitTest, RefusesShapesThatCannotExist) {
    EXPECT_THROW(SK::RoundedBox({0, 1, 1}, 0.1f), std::invalid_argument);
    // An arc must be more than 0 and at most 360 degrees; the full circle is accepted in the Torus
    // case above.
    EXPECT_THROW(SK::Torus(0.5f, 0.1f, 0.0f), std::invalid_argument);
    EXPECT_THROW(SK::Torus(0.5f, 0.1f, 400.0f), std::invalid_argument);
    EXPECT_THROW(SK::Dome(-1.0f), std::invalid_argument);
}

TEST(ShapeKitTest, MirroredPartsKeepTheirColourAndFaceOutward) {
    PartList parts;
    // The box is 0.2 wide and centred at x = 0.5, so it spans 0.4 to 0.6 and its mirror image -0.6
    // to -0.4.
    parts.AddMirrored(SK::RoundedBox({0.2f, 0.2f, 0.2f}, 0.05f),
                      engine::MeshBuilder::Pose({0.5f, 0, 0}), engine::Hex(0xff0000));
    const Mesh mesh = *parts.Build();
    float minX = 1, maxX = -1;
    for (const glm::vec3& p : mesh.positions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(minX, -0.6f, 1e-4f);
    EXPECT_NEAR(maxX, 0.6f, 1e-4f);
    // Reflecting in x reverses the winding. Unless the triangles are turned back, the image's
    // negative volume cancels the original's.
    EXPECT_GT(SignedVolume(mesh), 0.0f) << "the mirror image turned inside out";
    for (const engine::Color& c : mesh.colors)
        EXPECT_EQ(c, engine::Hex(0xff0000));
}

TEST(ShapeKitTest, ShadesTowardsWhiteOrBlackAndAccentsContrast) {
    // Half transparent, so the checks below also show that shading leaves alpha alone.
    const engine::Color blue = engine::Hex(0x3a7bd5, 0.5f);
    EXPECT_EQ(SK::Shade(blue, 1.0f), engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(SK::Shade(blue, -1.0f), engine::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(SK::Shade(blue, 0.0f), blue);
    EXPECT_FALSE(SK::IsLight(engine::Hex(0x2e2e3a)));
    EXPECT_TRUE(SK::IsLight(engine::Hex(0xf4f4f8)));
    // On a dark colour the accent is lighter; on a light one, darker.
    EXPECT_GT(SK::Accent(engine::Hex(0x2e2e3a)).g, engine::Hex(0x2e2e3a).g);
    // Green stands in for lightness here, which works because both colours are close to grey.
    EXPECT_LT(SK::Accent(engine::Hex(0xf4f4f8)).g, engine::Hex(0xf4f4f8).g);
}

TEST(ShapeKitTest, ACoarseListCutsItsRoundPartsIntoFewerSegments) {
    const SK::PartList close;
    // The factor scales segment counts; a list made without one leaves them as they are.
    const SK::PartList coarse(0.5f);
    EXPECT_EQ(close.Cut(28), 28);
    EXPECT_EQ(coarse.Cut(28), 14);
    // Small counts keep enough segments to stay round, and a cut never adds any.
    EXPECT_EQ(coarse.Cut(12), 8);
    // Halving 12 gives 6, which is raised to the floor of 8. For 6 the floor would add segments,
    // so the count stays at 6.
    EXPECT_EQ(coarse.Cut(6), 6);
    EXPECT_EQ(coarse.Cut(3), 3);
    // So a coarse shape is the same shape with fewer faces.
    const engine::Mesh fine = engine::MeshBuilder::Sphere(1.0f, close.Cut(28), close.Cut(18));
    const engine::Mesh rough = engine::MeshBuilder::Sphere(1.0f, coarse.Cut(28), coarse.Cut(18));
    // Halving both counts, 28 to 14 and 18 to 9, leaves about a quarter of the triangles, so even
    // three times the rough mesh is smaller.
    EXPECT_LT(rough.indices.size() * 3, fine.indices.size());
    // Fewer segments still put the vertices on the same sphere, so the bounding radius, held in w,
    // must not shrink.
    EXPECT_NEAR(rough.BoundingSphere().w, fine.BoundingSphere().w, 1e-4f);
}

}  // namespace
