/*
 * Checks that generated and merged meshes are well formed: right counts, unit normals, outward
 * winding, true volume, and errors that say what is wrong. A table of primitives runs through
 * three shared tests, each building its mesh afresh from the case's function. Merging, validation
 * and the bounding sphere have tests of their own. SignedVolume is shared between the primitive
 * and merge tests, because a face wound the wrong way subtracts from the volume instead of adding
 * to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/render/mesh_builder.h"

namespace {
using namespace engine;

struct BuilderCase {
    std::string name;
    std::function<Mesh()> build;
    size_t vertices;
    size_t indices;
    float volume;  // of the shape the mesh approximates
    // A fraction of the volume, not an absolute amount.
    float volumeTolerance;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BuilderCase& c, std::ostream* os) {
    *os << c.name;
}

// Six times the signed volume: positive when every face winds outward.
float SignedVolume(const Mesh& mesh) {
    // Each triangle and the origin span a tetrahedron of signed volume dot(a, cross(b, c)) / 6.
    // For a closed mesh the parts outside the shape cancel, so the origin need not lie inside it.
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[i]];
        const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
        sum += glm::dot(a, glm::cross(b, c));
    }
    return sum / 6.0f;
}

class Builders : public testing::TestWithParam<BuilderCase> {};

TEST_P(Builders, CountsMatchTheirDocumentation) {
    Mesh mesh = GetParam().build();
    EXPECT_NO_THROW(mesh.Validate());
    EXPECT_EQ(mesh.vertexCount(), GetParam().vertices);
    EXPECT_EQ(mesh.indices.size(), GetParam().indices);
}

TEST_P(Builders, NormalsAreUnitAndFacesWindOutwardAlongThem) {
    Mesh mesh = GetParam().build();
    for (const glm::vec3& n : mesh.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // The cross product points to the side from which the corners run counter-clockwise. It
        // has to agree with the sum of the three vertex normals, as on a curved surface no single
        // one equals the face's normal.
        glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                    mesh.positions[c] - mesh.positions[a]);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        glm::vec3 normals = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3 << " winds inward";
    }
}

// A flat open surface through the origin encloses nothing.
TEST_P(Builders, EnclosesTheVolumeOfItsShape) {
    // A plane's volume is 0, which would leave no tolerance at all, so 1e-6 is the least allowed.
    EXPECT_NEAR(SignedVolume(GetParam().build()), GetParam().volume,
                std::max(GetParam().volume * GetParam().volumeTolerance, 1e-6f));
}

constexpr float kPi = glm::pi<float>();

// A round shape repeats its seam, so 16 segments take 17 vertices a ring: the sphere has 17 * 13,
// and a cap has 17 plus its centre, 18. The sphere's pole bands have one triangle a segment, not
// two, hence 11 and not 12 bands' worth of indices. The capsule's height of 2 includes both ends:
// 2 - 2 * 0.5 leaves a straight part of 1. Flat sides lie inside the true curve, so volumes come
// out low; 16 sides lose about 2.5 percent of a cylinder, within its 3.
INSTANTIATE_TEST_SUITE_P(
    Primitives, Builders,
    testing::Values(BuilderCase{"Box",
                                [] {
                                    return MeshBuilder::Box({1, 2, 3});
                                },
                                24, 36, 6.0f, 1e-5f},
                    BuilderCase{"Sphere", [] { return MeshBuilder::Sphere(0.5f, 16, 12); }, 17 * 13,
                                6 * 16 * 11, 4.0f / 3.0f * kPi * 0.125f, 0.05f},
                    BuilderCase{"Cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 16); },
                                2 * 17 + 2 * 18, 12 * 16, kPi * 0.25f * 2.0f, 0.03f},
                    BuilderCase{"Cone", [] { return MeshBuilder::Cone(0.5f, 2.0f, 16); },
                                2 * 17 + 18, 6 * 16, kPi * 0.25f * 2.0f / 3.0f, 0.03f},
                    BuilderCase{"Capsule", [] { return MeshBuilder::Capsule(0.5f, 2.0f, 16, 6); },
                                17 * 14, 12 * 16 * 6,
                                kPi * 0.25f * 1.0f + 4.0f / 3.0f * kPi * 0.125f, 0.05f},
                    BuilderCase{"Plane",
                                [] {
                                    return MeshBuilder::Plane({2, 3});
                                },
                                4, 6, 0.0f, 0.0f}),
    [](const testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

TEST(MeshBuilder, BadSizesAreRefusedWithTheShapeNamed) {
    EXPECT_THROW(MeshBuilder::Box({0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(MeshBuilder::Sphere(1.0f, 2, 8), std::invalid_argument);
    EXPECT_THROW(MeshBuilder::Cylinder(-1.0f, 1.0f), std::invalid_argument);
    try {
        MeshBuilder::Cone(1.0f, 0.0f);
        // Without this, a call that throws nothing would skip the handler and pass.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("cone"), std::string::npos);
    }
}

TEST(MeshBuilder, AShortCapsuleBecomesASphere) {
    // A height of 0.2 is less than the two end radii, 1.0 together, so no straight part is left
    // and every point lies 0.5 from the centre.
    Mesh capsule = MeshBuilder::Capsule(0.5f, 0.2f, 12, 4);
    for (const glm::vec3& p : capsule.positions)
        EXPECT_NEAR(glm::length(p), 0.5f, 1e-5f);
}

TEST(MeshMerge, KeepsEachPartsColourAndPlacement) {
    Mesh red = MeshBuilder::Box({1, 1, 1});
    // The box brings colours of its own; (1, 0.5, 1) times the part's (1, 0, 0) by channel is the
    // (1, 0, 0) expected below.
    red.colors.assign(red.vertexCount(), Color(1, 0.5f, 1, 1));
    Mesh merged = MeshBuilder::Merge({
        {red, MeshBuilder::Pose({0, 0, 0}), Color(1, 0, 0, 1)},
        {MeshBuilder::Sphere(0.5f, 8, 6), MeshBuilder::Pose({0, 2, 0}), Color(0, 0, 1, 1)},
    });
    ASSERT_EQ(merged.vertexCount(), 24u + 9u * 7u);
    for (size_t i = 0; i < 24; ++i)
        EXPECT_EQ(merged.colors[i], Color(1, 0, 0, 1));
    for (size_t i = 24; i < merged.vertexCount(); ++i) {
        EXPECT_EQ(merged.colors[i], Color(0, 0, 1, 1));
        EXPECT_NEAR(glm::length(merged.positions[i] - glm::vec3(0, 2, 0)), 0.5f, 1e-5f);
    }
    // The second part's indices point into its own vertices.
    for (size_t i = 36; i < merged.indices.size(); ++i)
        EXPECT_GE(merged.indices[i], 24u);
    EXPECT_NO_THROW(merged.Validate());
}

TEST(MeshMerge, ScaledAndMirroredPartsStillWindOutward) {
    Mesh merged = MeshBuilder::Merge({
        {MeshBuilder::Box({1, 1, 1}), MeshBuilder::Pose({3, 0, 0}, {0, 30, 0}, {2, 1, 0.5f})},
        {MeshBuilder::Box({1, 1, 1}), MeshBuilder::Pose({-3, 0, 0}, {}, {-1, 1, 1})},
    });
    // The first scale keeps the volume, 2 * 1 * 0.5 = 1. The second mirrors x, so without reversed
    // winding that box would count as -1 and the sum would be 0.
    EXPECT_NEAR(SignedVolume(merged), 1.0f + 1.0f, 1e-4f);
    for (const glm::vec3& n : merged.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

TEST(Mesh, ValidateNamesWhatIsWrong) {
    Mesh mesh = MeshBuilder::Box({1, 1, 1});
    // Three indices are added so that the list still holds whole triangles; only 99, beyond the 24
    // vertices, is wrong.
    mesh.indices.push_back(99);
    mesh.indices.push_back(0);
    mesh.indices.push_back(1);
    EXPECT_THROW(mesh.Validate(), std::logic_error);
    mesh = MeshBuilder::Box({1, 1, 1});
    mesh.uvs.pop_back();
    try {
        mesh.Validate();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("23 uvs"), std::string::npos) << e.what();
    }
}

}  // namespace

TEST(Mesh, ItsBoundingSphereHoldsEveryPositionAndFollowsTheVersion) {
    Mesh mesh = MeshBuilder::Merge({{MeshBuilder::Box({2, 2, 2}), MeshBuilder::Pose({4, 0, 0})},
                                    {MeshBuilder::Sphere(1.0f), MeshBuilder::Pose({-3, 1, 0})}});
    // The centre is in xyz and the radius in w. The parts span x -4..5, y -1..2 and z -1..1, so
    // the middle is (0.5, 0.5, 0) and the corner (5, -1, 1) is sqrt(4.5² + 1.5² + 1²) = 4.85 away.
    glm::vec4 sphere = mesh.BoundingSphere();
    for (const glm::vec3& p : mesh.positions)
        EXPECT_LE(glm::length(p - glm::vec3(sphere)), sphere.w + 1e-4f);
    // The box's far corners are 4.85 from the middle of everything.
    EXPECT_LT(sphere.w, 4.9f) << "looser than the parts";
    // Moved and its version bumped, it is worked out again.
    for (glm::vec3& p : mesh.positions)
        p += glm::vec3(0, 10, 0);
    EXPECT_EQ(mesh.BoundingSphere(), sphere) << "kept until the version moves";
    // Code that edits positions in place has to raise the version itself, or the old sphere keeps
    // being returned.
    ++mesh.version;
    EXPECT_EQ(glm::vec3(mesh.BoundingSphere()), glm::vec3(sphere) + glm::vec3(0, 10, 0));
    // A mesh without positions gives a zero sphere and not an error.
    EXPECT_EQ(Mesh{}.BoundingSphere(), glm::vec4(0.0f));
}
