/*
 * Paints shop portraits of skins and chairs by stacking flat shapes from back to front on a
 * PortraitCanvas. Each later shape hides what it overlaps, so the order of the calls is part of
 * the drawing, and many shapes run on under their neighbours to leave no seam. Coordinates are
 * laid out around a vertical middle line at x = 128. The helpers share nothing but the canvas and
 * look passed to them and constants, which suits them to running as side work.
 */
#include "content/art/tile_portraits.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/art/portrait_canvas.h"
#include "content/art/shape_kit.h"
#include "content/art/tile_pictures.h"

namespace content {

namespace {
using engine::Color;
using engine::Hex;
using glm::vec2;
using ShapeKit::Accent;
using ShapeKit::Shade;

constexpr Color kGold = Hex(0xf2c14e);
constexpr Color kDark = Hex(0x26262e);
constexpr Color kEye = Hex(0x2b2233);
constexpr Color kMouth = Hex(0x5a2630);

// Hair that hangs behind the head and shoulders, drawn first.
void HairBehind(PortraitCanvas& c, const SkinLook& look) {
    // Only these three looks have hair behind the body; the others get theirs from HeadTop and
    // HairFront alone.
    switch (look.accessory) {
        case Accessory::Crown:
            c.RoundedRect({52, 84}, {204, 222}, 48, look.hair);
            break;
        case Accessory::Bow:
            // The bunches span x = 25 to 79 and 177 to 231, so they stick out past the face, which
            // covers 52 to 204.
            c.Circle({52, 102}, 27, look.hair);
            c.Circle({204, 102}, 27, look.hair);
            break;
        case Accessory::Headphones:
            // Wider than the circle of radius 82 that HeadTop adds, so a rim of this hair stays
            // visible around it.
            c.Circle({128, 104}, 94, look.hair);
            break;
        default:
            break;
    }
}

// What covers the top of the head behind the face: hair, a cap's crown or a helmet's shell.
void HeadTop(PortraitCanvas& c, const SkinLook& look) {
    switch (look.accessory) {
        case Accessory::Cap:
            // The hair goes under the cap and shows only where the cap's ellipse and the face
            // leave it free.
            c.Circle({128, 116}, 82, look.hair);
            c.Ellipse({128, 82}, {87, 58}, look.body);
            c.Line({128, 26}, {128, 84}, 6, Accent(look.body));
            break;
        case Accessory::Helmet:
            c.Ellipse({128, 98}, {92, 84}, look.body);
            // Runs down to y = 92 although the face starts at 64: the face is drawn later and
            // hides the lower end.
            c.Line({128, 16}, {128, 92}, 14, engine::colors::white);
            break;
        default:
            c.Circle({128, 114}, 82, look.hair);
            break;
    }
}

// Hair over the forehead, drawn on the face.
void HairFront(PortraitCanvas& c, const SkinLook& look) {
    const Color hair = look.hair;
    // Cap, Helmet and Headphones reach the default and have no hair on the forehead.
    switch (look.accessory) {
        case Accessory::None:
            c.Circle({100, 52}, 24, hair);
            c.Circle({128, 42}, 26, hair);
            c.Circle({156, 50}, 22, hair);
            break;
        case Accessory::Halo:
            for (int i = 0; i < 7; ++i) {
                // Angles grow clockwise from the right because y points down, so 270 is the top.
                // Seven curls from 200 to 338 degrees in steps of 23 arch over the head, the
                // middle one at 269.
                const float a = glm::radians(200.0f + 23.0f * static_cast<float>(i));
                c.Circle(vec2(128, 118) + vec2(std::cos(a), std::sin(a)) * vec2(80, 74), 17, hair);
            }
            break;
        case Accessory::Horns:
            // Each spike is 26 wide and the next starts 24 further on, so their bases overlap by 2
            // and no skin shows between them.
            for (float x : {84.0f, 108.0f, 132.0f, 156.0f})
                c.Triangle({x, 66}, {x + 26, 62}, {x + 16, 28}, hair);
            break;
        case Accessory::Glasses:
            c.Ellipse({102, 64}, {48, 20}, hair);
            break;
        case Accessory::Bow:
        case Accessory::Crown:
            c.Ellipse({140, 62}, {52, 17}, hair);
            break;
        default:
            break;
    }
}

// Ears come first so that the head hides their inner halves, then the top of the head, the face
// over it, and the hair that falls onto the face. Eyes, brows, cheeks, nose and mouth follow, so
// the fringe cannot cover them.
void Face(PortraitCanvas& c, const SkinLook& look) {
    const Color skin = look.skin;
    c.Circle({48, 126}, 16, Shade(skin, -0.08f));
    c.Circle({208, 126}, 16, Shade(skin, -0.08f));
    HeadTop(c, look);
    c.Ellipse({128, 132}, {76, 68}, skin);
    HairFront(c, look);
    // -1 is the left half of the picture and 1 the right, which puts the eyes at x = 100 and 156.
    for (float side : {-1.0f, 1.0f}) {
        const float x = 128 + side * 28;
        c.Ellipse({x, 128}, {10, 13}, kEye);
        // Shifted left in both eyes rather than mirrored, so the light seems to come from one
        // side.
        c.Circle({x - 3, 123}, 4, engine::colors::white);
        // The sign of `side` tilts the brows as a mirrored pair: the left one goes from (89, 104)
        // to (111, 100), its inner end higher, and the right one answers it.
        c.Line({x - 11, 102 - 2 * side}, {x + 11, 102 + 2 * side}, 5, Shade(look.hair, -0.1f));
        c.Circle({128 + side * 47, 152}, 12, Color(1.0f, 0.43f, 0.52f, 0.5f));
    }
    c.Ellipse({128, 142}, {6, 5}, Shade(skin, -0.12f));
    // With 90 degrees pointing down, 25 to 155 is the lower part of the circle: a smile whose
    // lowest point is at y = 166.
    c.Arc({128, 146}, 20, 25, 155, 5, kMouth);
}

// Drawn after the face, so these parts may cover it.
void AccessoryOnTop(PortraitCanvas& c, const SkinLook& look, const TileBackdrop& backdrop) {
    switch (look.accessory) {
        case Accessory::Cap:
            c.Ellipse({128, 86}, {74, 13}, Shade(look.body, -0.3f));
            c.Circle({128, 26}, 7, engine::colors::white);
            break;
        case Accessory::Helmet:
            // Spans y = 82 to 108: it hides the brows and stops short of the eyes, which begin at
            // 115.
            c.RoundedRect({58, 82}, {198, 108}, 13, Hex(0x1b2838));
            c.Line({74, 90}, {110, 90}, 4, Color(1, 1, 1, 0.35f));
            break;
        case Accessory::Crown:
            // Five points centred at x = 82, 105, 128, 151 and 174. Each is 24 wide at a spacing
            // of 23, so they join, and the band drawn next covers their bases at y = 46.
            for (int i = 0; i < 5; ++i) {
                const float x = 82 + 23 * static_cast<float>(i);
                c.Triangle({x - 12, 46}, {x + 12, 46}, {x, 14}, kGold);
                c.Circle({x, 14}, 5, Hex(0xfff1b8));
            }
            c.RoundedRect({72, 40}, {184, 62}, 5, kGold);
            c.Circle({128, 51}, 7, Hex(0xe8344e));
            c.Circle({100, 51}, 5, Hex(0x3d7ff2));
            c.Circle({156, 51}, 5, Hex(0x3d7ff2));
            break;
        case Accessory::Headphones:
            c.Arc({128, 116}, 96, 196, 344, 12, kDark);
            c.RoundedRect({22, 98}, {58, 160}, 15, Hex(0x2ee6d6));
            c.RoundedRect({198, 98}, {234, 160}, 15, Hex(0x2ee6d6));
            break;
        case Accessory::Halo:
            c.Ellipse({128, 24}, {58, 14}, Hex(0xffd84a));
            // The hole in the halo is no hole but a smaller ellipse in the backdrop's colour at
            // that height, which is why this function needs the backdrop.
            c.Ellipse({128, 24}, {44, 7}, c.BackdropAt(backdrop, 24));
            break;
        case Accessory::Horns:
            c.Triangle({64, 72}, {94, 54}, {48, 12}, Hex(0xff5533));
            c.Triangle({192, 72}, {162, 54}, {208, 12}, Hex(0xff5533));
            break;
        case Accessory::Bow:
            // The two loops meet at (172, 50), where the knot covers the joint.
            c.Triangle({172, 50}, {140, 26}, {142, 76}, Hex(0xff3f7f));
            c.Triangle({172, 50}, {204, 26}, {202, 76}, Hex(0xff3f7f));
            c.Circle({172, 50}, 11, Shade(Hex(0xff3f7f), -0.2f));
            break;
        case Accessory::Glasses:
            // Same centres as the eyes in Face; move both together. The bridge and arms start on
            // the rims, 21 from each centre: 121 and 135 inside, 79 and 177 outside.
            for (float x : {100.0f, 156.0f})
                c.Ring({x, 128}, 21, 5, Hex(0x1e1e24));
            c.Line({121, 126}, {135, 126}, 4, Hex(0x1e1e24));
            c.Line({79, 124}, {54, 120}, 4, Hex(0x1e1e24));
            c.Line({177, 124}, {202, 120}, 4, Hex(0x1e1e24));
            break;
        case Accessory::None:
            break;
    }
}

// Five legs of a swivel base seen from the front, with their casters.
void StarBase(PortraitCanvas& c, vec2 hub, float reach, Color legs, Color metal) {
    // Offsets from the hub, with `reach` as the half-width. For Office, hub (128, 198) and reach
    // 76 put the outer feet at (52, 212) and (204, 212).
    const vec2 feet[] = {
        {-reach, 14}, {reach, 14}, {-reach * 0.5f, 22}, {reach * 0.5f, 22}, {0, 10}};
    for (vec2 foot : feet) {
        c.Line(hub, hub + foot, 10, legs);
        c.Caster(hub + foot + vec2(0, 9), metal);
    }
    // Last, to cover the point where the five legs meet.
    c.Circle(hub, 10, metal);
}

void Office(PortraitCanvas& c, const ChairLook& look) {
    StarBase(c, {128, 198}, 76, look.frame, look.trim);
    c.RoundedRect({121, 140}, {135, 198}, 4, look.frame);
    c.RoundedRect({116, 164}, {140, 194}, 5, look.trim);
    // Bridges the gap between the back, which ends at y = 118, and the seat, which starts at 124;
    // both are drawn later and hide its ends.
    c.RoundedRect({122, 108}, {134, 132}, 3, look.frame);
    c.RoundedRect({70, 34}, {186, 118}, 16, Shade(look.seat, 0.1f), look.seat);
    c.RoundedRect({56, 124}, {200, 150}, 12, Shade(look.seat, 0.12f), look.seat);
    for (float x : {52.0f, 204.0f}) {
        c.RoundedRect({x - 4, 108}, {x + 4, 134}, 2, look.frame);
        c.RoundedRect({x - 12, 100}, {x + 12, 110}, 5, look.trim);
    }
}

void Gaming(PortraitCanvas& c, const ChairLook& look) {
    StarBase(c, {128, 200}, 76, look.frame, look.trim);
    c.RoundedRect({121, 142}, {135, 200}, 4, look.frame);
    c.RoundedRect({74, 16}, {182, 126}, 24, Shade(look.seat, 0.12f), look.seat);
    c.RoundedRect({58, 46}, {86, 120}, 13, look.seat);
    c.RoundedRect({170, 46}, {198, 120}, 13, look.seat);
    c.Line({108, 30}, {108, 118}, 8, look.trim);
    c.Line({148, 30}, {148, 118}, 8, look.trim);
    // Follows the stripes so that it lies across their upper ends.
    c.RoundedRect({98, 24}, {158, 46}, 10, look.trim);
    c.RoundedRect({56, 122}, {200, 150}, 12, Shade(look.seat, 0.12f), look.seat);
    c.RoundedRect({50, 112}, {78, 148}, 11, look.seat);
    c.RoundedRect({178, 112}, {206, 148}, 11, look.seat);
    c.Line({64, 116}, {64, 144}, 4, look.trim);
    c.Line({192, 116}, {192, 144}, 4, look.trim);
}

void Stool(PortraitCanvas& c, const ChairLook& look) {
    StarBase(c, {128, 204}, 62, look.frame, look.trim);
    c.RoundedRect({121, 120}, {135, 204}, 4, look.frame);
    c.EllipseRing({128, 170}, {60, 13}, 6, look.trim);
    c.RoundedRect({46, 104}, {210, 128}, 10, Shade(look.seat, -0.15f), Shade(look.seat, -0.3f));
    // Centred on the top edge of the band above and just as wide (46 to 210), so the two read as a
    // thick round seat seen slightly from above.
    c.Ellipse({128, 104}, {82, 20}, look.seat);
    c.EllipseRing({128, 104}, {82, 20}, 3, look.trim);
}

void Throne(PortraitCanvas& c, const ChairLook& look) {
    for (float x : {60.0f, 196.0f}) {
        c.RoundedRect({x - 6, 170}, {x + 6, 206}, 3, look.frame);
        c.Caster({x, 214}, look.frame);
    }
    // As wide as the frame drawn next (50 to 206) and centred near its top edge, so the back ends
    // in an arch.
    c.Ellipse({128, 46}, {78, 36}, look.frame);
    c.RoundedRect({50, 40}, {206, 136}, 10, look.frame);
    c.Triangle({118, 14}, {138, 14}, {128, -2}, look.frame);
    c.Circle({50, 38}, 11, look.frame);
    c.Circle({206, 38}, 11, look.frame);
    c.RoundedRect({72, 50}, {184, 126}, 16, Shade(look.seat, 0.1f), look.seat);
    for (float y : {68.0f, 90.0f, 112.0f}) {
        c.Circle({108, y}, 3.5f, look.trim);
        c.Circle({148, y}, 3.5f, look.trim);
    }
    c.Circle({128, 32}, 10, Hex(0x2f6fe0));
    c.Ring({128, 32}, 12, 3, look.trim);
    c.RoundedRect({44, 136}, {212, 176}, 10, look.frame);
    // Overlaps both the back and the base, hiding the line where they meet at y = 136.
    c.RoundedRect({58, 122}, {198, 144}, 10, Shade(look.seat, 0.15f), look.seat);
    for (float x : {38.0f, 218.0f}) {
        c.RoundedRect({x - 10, 108}, {x + 10, 122}, 6, look.frame);
        c.Circle({x, 110}, 11, Shade(look.frame, 0.15f));
        c.RoundedRect({x - 6, 118}, {x + 6, 150}, 3, look.frame);
    }
}

void Armchair(PortraitCanvas& c, const ChairLook& look) {
    for (float x : {58.0f, 198.0f}) {
        c.RoundedRect({x - 6, 188}, {x + 6, 206}, 3, look.frame);
        c.Caster({x, 214}, look.trim);
    }
    c.RoundedRect({48, 48}, {208, 150}, 32, Shade(look.seat, 0.05f), Shade(look.seat, -0.12f));
    // Five buttons, 26 apart, from x = 76 to 180.
    for (int i = -2; i <= 2; ++i)
        c.Circle({128 + 26.0f * static_cast<float>(i), 72}, 4, look.trim);
    c.RoundedRect({40, 126}, {216, 194}, 26, look.seat, Shade(look.seat, -0.15f));
    c.RoundedRect({72, 112}, {184, 146}, 17, Shade(look.seat, 0.18f), look.seat);
    // The arms follow the cushion and cover 6 units of it at either end.
    for (float x : {52.0f, 204.0f}) {
        c.RoundedRect({x - 26, 100}, {x + 26, 192}, 24, Shade(look.seat, 0.08f), look.seat);
        c.Circle({x, 112}, 13, look.trim);
    }
    c.RoundedRect({40, 184}, {216, 194}, 5, look.frame);
}

void Director(PortraitCanvas& c, const ChairLook& look) {
    // The two beams cross at (128, 175), where the pivot is drawn over them.
    c.Line({62, 138}, {194, 212}, 8, look.frame);
    c.Line({194, 138}, {62, 212}, 8, look.frame);
    c.Circle({128, 175}, 6, look.trim);
    c.Line({56, 212}, {200, 212}, 8, look.frame);
    c.Caster({62, 222}, look.trim);
    c.Caster({194, 222}, look.trim);
    for (float x : {60.0f, 196.0f}) {
        c.Line({x, 36}, {x, 140}, 9, look.frame);
        c.RoundedRect({x - 20, 94}, {x + 20, 104}, 4, look.frame);
        c.Line({x, 100}, {x, 138}, 7, look.frame);
    }
    // Placed after the posts so that the cloth wraps over them, leaving their tops above y = 42 in
    // view.
    c.RoundedRect({58, 42}, {198, 86}, 4, look.seat);
    c.Line({60, 46}, {196, 46}, 3, look.trim);
    c.Line({60, 82}, {196, 82}, 3, look.trim);
    c.RoundedRect({96, 58}, {160, 70}, 3, look.trim);
    c.RoundedRect({50, 124}, {206, 140}, 4, Shade(look.seat, 0.1f), look.seat);
}
}  // namespace

std::shared_ptr<engine::Sprite> PaintSkinPortrait(const SkinFileEntry& entry, int size) {
    const SkinLook& look = entry.look;
    const TileBackdrop backdrop = TileBackdrop::For(look.body);
    PortraitCanvas c(entry.name, size);
    c.Backdrop(backdrop);
    HairBehind(c, look);
    // Reaches down to y = 300, beyond a 256-unit picture, so only the rounded upper corners are
    // seen, as shoulders.
    c.RoundedRect({44, 196}, {212, 300}, 60, look.body, Shade(look.body, -0.2f));
    c.Ellipse({128, 232}, {13, 13}, Accent(look.body));
    // The neck is longer than what shows: the collar covers its lower end and the chin, reaching y
    // = 200, its upper part.
    c.RoundedRect({108, 166}, {148, 206}, 14, Shade(look.skin, -0.12f));
    c.Ellipse({128, 200}, {36, 11}, Accent(look.body));
    Face(c, look);
    AccessoryOnTop(c, look, backdrop);
    return c.Finish();
}

std::shared_ptr<engine::Sprite> PaintChairPortrait(const ChairFileEntry& entry, int size) {
    const ChairLook& look = entry.look;
    PortraitCanvas c(entry.name, size);
    c.Backdrop(TileBackdrop::For(look.seat));
    // A faint shadow on the floor, laid before the chair so that the feet stand on it.
    c.Ellipse({128, 226}, {96, 14}, Color(0, 0, 0, 0.2f));
    // Each design paints the whole chair; one without a case would leave just the backdrop and the
    // shadow.
    switch (look.design) {
        case ChairDesign::Office:
            Office(c, look);
            break;
        case ChairDesign::Gaming:
            Gaming(c, look);
            break;
        case ChairDesign::Stool:
            Stool(c, look);
            break;
        case ChairDesign::Throne:
            Throne(c, look);
            break;
        case ChairDesign::Armchair:
            Armchair(c, look);
            break;
        case ChairDesign::Director:
            Director(c, look);
            break;
    }
    return c.Finish();
}

}  // namespace content
