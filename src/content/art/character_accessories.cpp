/*
 * Adds a skin's hair and its accessory to the head's part list as small coloured shapes. AddHair
 * and AddAccessory are the way in: both switch on the same `look.accessory`, so hair and headgear
 * are chosen as a pair and their sizes must fit each other. The helpers place pieces either from
 * `centre` and `radius` or through HeadFrame::OnSurface. Nothing is built here: the caller owns
 * the list and builds it after both calls.
 */
#include "content/art/character_accessories.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {
using engine::Color;
using engine::Hex;
using engine::MeshBuilder::Pose;
using glm::vec3;
namespace MB = engine::MeshBuilder;
namespace SK = ShapeKit;

constexpr Color kGold = Hex(0xf2c14e);
constexpr Color kDarkPlastic = Hex(0x26262e);

// Hair over the crown and the back of the head, its front edge just above the brows.
void AddCrop(SK::PartList& head, Color hair, const HeadFrame& f, float puff = 0.0f) {
    // The -28 degree pitch lifts the dome's front edge off the face and drops its back edge down
    // the neck. `puff` widens the dome, stretches it upwards and raises it a little: 0.05 gives a
    // radius of 0.28 + 0.018 + 0.05 = 0.348 and a height scale of 1.035.
    head.Add(SK::Dome(f.radius + 0.018f + puff, head.Cut(24), head.Cut(8)),
             Pose(f.centre + vec3(0, 0.01f + puff * 0.4f, -0.012f), {-28, 0, 0},
                  vec3(1.04f, 0.96f + puff * 1.5f, 1.04f)),
             hair);
}

// A lock of hair swept up over the forehead.
void AddQuiff(SK::PartList& head, Color hair, const HeadFrame& f) {
    // One ball serves all three locks. From the first to the last they climb, lift further off the
    // head, narrow and lose their roll, which makes the sweep; the small z scale flattens them
    // along the normal.
    const engine::Mesh lock = MB::Sphere(0.1f, head.Cut(14), head.Cut(10));
    head.Add(lock, f.OnSurface(-12, 36, -0.01f, 20, {1.5f, 0.8f, 0.55f}), hair);
    head.Add(lock, f.OnSurface(4, 46, 0.015f, 10, {1.3f, 0.8f, 0.6f}), hair);
    head.Add(lock, f.OnSurface(16, 58, 0.03f, 0, {1.0f, 0.8f, 0.6f}), hair);
}

void AddCurls(SK::PartList& head, Color hair, const HeadFrame& f) {
    const engine::Mesh curl = MB::Sphere(0.07f, head.Cut(10), head.Cut(8));
    for (int i = 0; i < 7; ++i) {
        // Seven curls from -72 to 72 degrees make the fringe. The cosine arches it: 36 degrees up
        // at the middle, about 32 at the ends.
        const float azimuth = -72.0f + 24.0f * static_cast<float>(i);
        head.Add(curl, f.OnSurface(azimuth, 30.0f + 6.0f * std::cos(glm::radians(azimuth)), 0.0f),
                 hair);
    }
    // The back row sits just above the eyes' plane and skips the face, starting behind the ears at
    // 105 degrees.
    for (float azimuth : {-140.0f, -105.0f, 105.0f, 140.0f, 180.0f})
        head.Add(curl, f.OnSurface(azimuth, 2.0f, 0.0f), hair);
}

void AddSpikes(SK::PartList& head, Color hair, const HeadFrame& f) {
    const engine::Mesh spike = MB::Cone(0.055f, 0.16f, head.Cut(8));
    const float placements[][2] = {{-30, 52}, {0, 62}, {30, 52}, {-60, 30}, {60, 30}, {180, 55}};
    // OnSurface points +z outwards, but a cone stands along y, so the extra 90 degree pitch turns
    // its tip to the normal.
    for (const auto& p : placements)
        head.Add(spike, f.OnSurface(p[0], p[1], 0.04f) * Pose({0, 0, 0}, {90, 0, 0}), hair);
}

void AddBuns(SK::PartList& head, Color hair, const HeadFrame& f) {
    const engine::Mesh bun = MB::Sphere(0.105f, head.Cut(14), head.Cut(10));
    head.AddMirrored(bun, Pose(f.centre + vec3(0.25f, 0.12f, -0.07f), {0, 0, 0}), hair);
    // The fringe is sunk by 0.05, yet its half depth of 0.12 * 0.8 = 0.096 still leaves it 0.046
    // proud of the skin.
    head.Add(MB::Sphere(0.12f, head.Cut(14), head.Cut(10)),
             f.OnSurface(18, 40, -0.05f, 0, {1.5f, 0.6f, 0.8f}), hair);
}

void AddLongHair(SK::PartList& head, Color hair, const HeadFrame& f) {
    // The 8 degree pitch leans the slab's top towards the head and its lower end away from the
    // neck.
    head.Add(SK::RoundedBox({0.54f, 0.44f, 0.2f}, 0.09f, head.Cut(3)),
             Pose(f.centre + vec3(0, -0.12f, -0.17f), {8, 0, 0}), hair);
    head.AddMirrored(SK::RoundedBox({0.1f, 0.34f, 0.16f}, 0.05f, head.Cut(3)),
                     Pose(f.centre + vec3(0.25f, -0.08f, -0.02f), {0, 0, 6}), hair);
}

void AddSwoop(SK::PartList& head, Color hair, const HeadFrame& f) {
    head.Add(MB::Sphere(0.14f, head.Cut(16), head.Cut(10)),
             f.OnSurface(-24, 46, -0.05f, -20, {1.4f, 0.55f, 0.7f}), hair);
}

void AddCap(SK::PartList& head, Color body, const HeadFrame& f) {
    // Every piece of the cap is placed through `tilt`, so changing this one pose moves them
    // together.
    const glm::mat4 tilt = Pose(f.centre + vec3(0, 0.03f, 0), {-12, 0, 0});
    head.Add(SK::Dome(f.radius + 0.03f, head.Cut(24), head.Cut(8)), tilt, body);
    // The brim: a flat disc whose back half hides in the cap.
    head.Add(MB::Cylinder(0.21f, 0.04f, head.Cut(24)),
             tilt * Pose({0, 0.01f, f.radius - 0.02f}, {4, 0, 0}, {1.05f, 1, 0.85f}),
             SK::Shade(body, -0.25f));
    // Centred on the dome's top, so the lower half of the button is buried.
    head.Add(MB::Sphere(0.035f, head.Cut(10), head.Cut(6)), tilt * Pose({0, f.radius + 0.03f, 0}),
             engine::colors::white);
    head.Add(SK::Torus(f.radius + 0.028f, 0.014f, 360, head.Cut(32), head.Cut(6)),
             tilt * Pose({0, 0.02f, 0}), SK::Shade(body, 0.7f));
}

void AddCrown(SK::PartList& head, const HeadFrame& f) {
    // The crown's own space: the band, points and jewels all hang on `seat`, which sinks 0.03
    // below the top of the head so that the band meets the hair.
    const glm::mat4 seat = Pose(f.centre + vec3(0, f.radius - 0.03f, -0.02f), {-10, 0, 0});
    head.Add(MB::Cylinder(0.2f, 0.09f, head.Cut(24)), seat, kGold);
    const engine::Mesh point = MB::Cone(0.05f, 0.12f, head.Cut(10));
    const engine::Mesh ball = MB::Sphere(0.025f, head.Cut(8), head.Cut(6));
    for (int i = 0; i < 6; ++i) {
        // Points stand at 30, 90, 150 degrees and so on. The half step leaves the front, at 0
        // degrees, free for the large jewel.
        const float a = glm::radians(30.0f + 60.0f * static_cast<float>(i));
        const vec3 rim(0.18f * std::sin(a), 0.0f, 0.18f * std::cos(a));
        head.Add(point, seat * Pose(rim + vec3(0, 0.1f, 0)), kGold);
        head.Add(ball, seat * Pose(rim + vec3(0, 0.17f, 0)), Hex(0xfff1b8));
    }
    head.Add(MB::Sphere(0.035f, head.Cut(10), head.Cut(8)),
             seat * Pose({0, 0, 0.2f}, {0, 0, 0}, {1, 1, 0.5f}), Hex(0xe8344e));
    for (float side : {-1.0f, 1.0f}) {
        const float a = glm::radians(side * 48.0f);
        head.Add(MB::Sphere(0.028f, head.Cut(8), head.Cut(6)),
                 seat * Pose({0.2f * std::sin(a), 0, 0.2f * std::cos(a)}, {0, 0, 0}, {1, 1, 0.5f}),
                 Hex(0x3d7ff2));
    }
}

void AddHeadphones(SK::PartList& head, const HeadFrame& f) {
    // The pitch stands the half ring upright over the crown. Its radius of 0.365 brings its ends
    // down inside the cups, which span 0.29 to 0.37 from the centre.
    head.Add(SK::Torus(f.radius + 0.085f, 0.026f, 180, head.Cut(24), head.Cut(8)),
             Pose(f.centre, {-90, 0, 0}), kDarkPlastic);
    const engine::Mesh cup = MB::Cylinder(0.105f, 0.08f, head.Cut(20));
    const engine::Mesh pad = MB::Cylinder(0.085f, 0.04f, head.Cut(20));
    // The 90 degree roll lays the cylinders along x. The pad overlaps both the cup and the head,
    // so no gap shows between them.
    head.AddMirrored(cup, Pose(f.centre + vec3(f.radius + 0.05f, 0, 0), {0, 0, 90}), Hex(0x2ee6d6));
    head.AddMirrored(pad, Pose(f.centre + vec3(f.radius + 0.005f, 0, 0), {0, 0, 90}), kDarkPlastic);
}

void AddHalo(SK::PartList& head, const HeadFrame& f) {
    head.Add(SK::Torus(0.19f, 0.036f, 360, head.Cut(32), head.Cut(10)),
             Pose(f.centre + vec3(0, f.radius + 0.11f, -0.03f), {-14, 0, 0}), Hex(0xffd84a));
}

void AddHorns(SK::PartList& head, const HeadFrame& f) {
    const engine::Mesh horn = MB::Cone(0.07f, 0.22f, head.Cut(12));
    for (float side : {-1.0f, 1.0f}) {
        // A pitch of 90 would follow the normal; 70 tips the horn upwards, and the roll, signed by
        // `side`, spreads the pair outwards.
        head.Add(horn,
                 f.OnSurface(side * 38.0f, 46.0f, 0.06f, 0) * Pose({0, 0, 0}, {70, 0, -side * 18}),
                 Hex(0xff5533));
    }
}

void AddBow(SK::PartList& head, const HeadFrame& f) {
    // After the pitch the knot's y runs along the normal and its x across the bow, the axis on
    // which the lobes lie.
    const glm::mat4 knot = f.OnSurface(-34, 52, 0.04f, 25) * Pose({0, 0, 0}, {90, 0, 0});
    const engine::Mesh lobe = MB::Cone(0.085f, 0.15f, head.Cut(12));
    constexpr Color bow = Hex(0xff3f7f);
    // The rolls turn both tips inwards. Each cone is 0.15 long and centred 0.075 out, so the tips
    // meet under the knot.
    head.Add(lobe, knot * Pose({-0.075f, 0, 0}, {0, 0, -90}, {1, 1, 0.55f}), bow);
    head.Add(lobe, knot * Pose({0.075f, 0, 0}, {0, 0, 90}, {1, 1, 0.55f}), bow);
    head.Add(MB::Sphere(0.045f, head.Cut(10), head.Cut(8)), knot, SK::Shade(bow, -0.2f));
}

void AddGlasses(SK::PartList& head, const HeadFrame& f) {
    constexpr Color frame = Hex(0x1e1e24);
    const engine::Mesh rim = SK::Torus(0.08f, 0.016f, 360, head.Cut(24), head.Cut(6));
    for (float side : {-1.0f, 1.0f}) {
        // The rims follow the eyes, which HeadMesh puts at 21 degrees across and 5 up. A lift of
        // 0.03 keeps them in front of the eyes; move both together.
        head.Add(rim, f.OnSurface(side * 22.0f, 6.0f, 0.03f) * Pose({0, 0, 0}, {90, 0, 0}), frame);
        // The side arms turn inwards at the front, towards the rims.
        head.Add(MB::Box({0.018f, 0.018f, 0.26f}),
                 Pose(f.centre + vec3(side * 0.265f, 0.03f, 0.1f), {0, side * -8.0f, 0}), frame);
    }
    head.Add(MB::Box({0.05f, 0.018f, 0.018f}), f.OnSurface(0, 9, 0.035f), frame);
}

void AddHelmet(SK::PartList& head, Color body, const HeadFrame& f) {
    const glm::mat4 shell = Pose(f.centre + vec3(0, 0.01f, -0.01f), {-22, 0, 0});
    head.Add(SK::Dome(f.radius + 0.04f, head.Cut(28), head.Cut(9)), shell, body);
    // The yaw runs this arc from front to back over the shell as a stripe.
    head.Add(SK::Torus(f.radius + 0.045f, 0.026f, 200, head.Cut(24), head.Cut(6)),
             shell * Pose(vec3(0), {-90, 90, 0}), engine::colors::white);
    head.Add(SK::Torus(f.radius + 0.045f, 0.03f, 360, head.Cut(32), head.Cut(6)), shell,
             SK::Shade(body, -0.35f));
    // The visor is posed from the head, not from `shell`, so it keeps its own tilt. Its radius,
    // about 0.30, is near that of the 0.32 shell at a height of 0.1.
    head.Add(SK::Torus(f.radius * 0.93f + 0.04f, 0.045f, 120, head.Cut(16), head.Cut(8)),
             Pose(f.centre + vec3(0, 0.1f, 0.005f), {-10, 0, 0}, {1, 1.25f, 1}), Hex(0x1b2838));
}
}  // namespace

// The result has length 1, which OnSurface relies on to scale it by a distance. (0, 0) gives +z,
// azimuth 90 gives +x, and elevation 90 gives +y whatever the azimuth.
glm::vec3 HeadFrame::Direction(float azimuth, float elevation) const {
    const float az = glm::radians(azimuth), el = glm::radians(elevation);
    return {std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el)};
}

// The elevation is negated because a positive pitch would turn +z downwards. With radius 0.28,
// elevation 30 and lift 0.02, the part sits 0.30 * 0.5 = 0.15 above the centre. A negative lift
// sinks it into the head, `roll` spins it about the normal, and the z of `scale` is its depth.
glm::mat4 HeadFrame::OnSurface(float azimuth, float elevation, float lift, float roll,
                               glm::vec3 scale) const {
    return Pose(centre + Direction(azimuth, elevation) * (radius + lift),
                {-elevation, azimuth, roll}, scale);
}

void AddHair(SK::PartList& head, const SkinLook& look, const HeadFrame& frame) {
    const Color hair = look.hair;
    // There is no default here or in AddAccessory: a new Accessory value needs a case in both, or
    // it adds nothing.
    switch (look.accessory) {
        case Accessory::Helmet:
            return;  // all under the shell
        case Accessory::Headphones:
            AddCrop(head, hair, frame, 0.05f);
            return;
        case Accessory::None:
            AddCrop(head, hair, frame);
            AddQuiff(head, hair, frame);
            return;
        case Accessory::Halo:
            AddCrop(head, hair, frame);
            AddCurls(head, hair, frame);
            return;
        case Accessory::Horns:
            AddCrop(head, hair, frame);
            AddSpikes(head, hair, frame);
            return;
        case Accessory::Bow:
            AddCrop(head, hair, frame);
            AddBuns(head, hair, frame);
            return;
        case Accessory::Crown:
            AddCrop(head, hair, frame);
            AddLongHair(head, hair, frame);
            return;
        case Accessory::Glasses:
            AddCrop(head, hair, frame);
            AddSwoop(head, hair, frame);
            return;
        case Accessory::Cap:
            AddCrop(head, hair, frame);
            return;
    }
}

void AddAccessory(SK::PartList& head, const SkinLook& look, const HeadFrame& frame) {
    switch (look.accessory) {
        case Accessory::None:
            return;
        case Accessory::Cap:
            return AddCap(head, look.body, frame);
        case Accessory::Crown:
            return AddCrown(head, frame);
        case Accessory::Headphones:
            return AddHeadphones(head, frame);
        case Accessory::Halo:
            return AddHalo(head, frame);
        case Accessory::Horns:
            return AddHorns(head, frame);
        case Accessory::Bow:
            return AddBow(head, frame);
        case Accessory::Glasses:
            return AddGlasses(head, frame);
        case Accessory::Helmet:
            return AddHelmet(head, look.body, frame);
    }
}

}  // namespace content
