/*
 * Builds the canvas and painted backdrop behind the start-up scenes. BuildStartScreen makes the
 * canvas, gives its background the track sprite and hangs the title on that background. The sprite
 * comes from TrackBackdrop, which calls PaintTrack when its cache is empty and otherwise returns
 * the stored picture. TrackEdgesAt supplies the perspective that the floor, the side rails and the
 * finish all share.
 */
#include "content/scenes/start_screen.h"

#include "content/art/sprite_painter.h"
#include "content/scenes/ui_kit.h"
#include "platform/system/process_static.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
using engine::Color;
using engine::Hex;
using glm::vec2;
namespace pal = ui::palette;

// The picture's own units, with y growing downwards from the top edge.
constexpr float kWidth = 360, kHeight = 640, kHorizon = 300;

// The track's edges at a height below the horizon: it narrows towards its finish.
vec2 TrackEdgesAt(float y) {
    // k runs from 0 at the horizon to 1 at the bottom. At y 300 the half width is 34, giving edges
    // 146 and 214; at y 640 it is 260, giving -80 and 440, so the track leaves the 360 wide
    // picture at both sides.
    const float k = (y - kHorizon) / (kHeight - kHorizon);
    const float half = 34 + k * 226;
    return {kWidth * 0.5f - half, kWidth * 0.5f + half};
}

engine::SpriteRef PaintTrack() {
    SpritePainter p("start-backdrop", static_cast<int>(kWidth), static_cast<int>(kHeight));
    // The sky reaches 4 below the horizon and the ground is painted over it, so no gap can show
    // between them.
    p.RoundedRect({0, 0}, {kWidth, kHorizon + 4}, 0, Hex(0x6fbfff), Hex(0xbfe3ff));
    for (vec2 cloud : {vec2{70, 110}, vec2{270, 70}, vec2{300, 190}}) {
        p.Ellipse(cloud, {46, 16}, Color(1, 1, 1, 0.85f));
        p.Ellipse(cloud + vec2(-18, -10), {24, 16}, Color(1, 1, 1, 0.85f));
    }
    p.RoundedRect({0, kHorizon}, {kWidth, kHeight}, 0, Hex(0x8fd46e), Hex(0x4ea640));

    const vec2 far = TrackEdgesAt(kHorizon), near = TrackEdgesAt(kHeight);
    const Color floor = Hex(0xe3e9f3);
    // Split both ways, so that neither diagonal's soft edge shows as a seam.
    const vec2 farLeft{far.x, kHorizon}, farRight{far.y, kHorizon};
    const vec2 nearLeft{near.x, kHeight}, nearRight{near.y, kHeight};
    p.Triangle(farLeft, farRight, nearLeft, floor);
    p.Triangle(farRight, nearRight, nearLeft, floor);
    p.Triangle(farLeft, farRight, nearRight, floor);
    p.Triangle(farLeft, nearRight, nearLeft, floor);
    for (bool right : {false, true}) {
        // Running 10 past the bottom keeps the end of the line outside the picture.
        p.Line({right ? far.y : far.x, kHorizon}, {right ? near.y : near.x, kHeight + 10}, 12,
               Hex(0xff7a1a));
    }
    // The centre line's dashes grow as they come nearer.
    for (float y = kHorizon + 20; y < kHeight; y += (y - kHorizon) * 0.35f + 14) {
        // The first dash, at y 320, is 7.6 long and the next starts 21 further down, at 341. The
        // step outgrows the length at every distance, so dashes never touch.
        const float length = (y - kHorizon) * 0.18f + 4;
        p.Line({kWidth * 0.5f, y}, {kWidth * 0.5f, y + length}, 2 + (y - kHorizon) * 0.02f,
               Color(1, 1, 1, 0.9f));
    }
    // The checkered finish at the far end.
    constexpr int kCells = 8;
    // Both rows use the width at y 308, about 79, so a cell is nearly 10 wide and the columns line
    // up; the rows cover 304 to 314.
    const vec2 band = TrackEdgesAt(kHorizon + 8);
    const float cell = (band.y - band.x) / kCells;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < kCells; ++col) {
            const vec2 at{band.x + cell * static_cast<float>(col),
                          kHorizon + 4 + 5 * static_cast<float>(row)};
            p.RoundedRect(at, at + vec2(cell, 5), 0,
                          (col + row) % 2 ? Hex(0x222222) : Hex(0xffffff));
        }
    }
    return p.Finish();
}

// Painted once a run, kept across worlds as the other painted art is.
engine::ContentCache<engine::SpriteRef> painted;

engine::SpriteRef TrackBackdrop() {
    // A reference into the cache, so the assignment below also stores the sprite for the next
    // call.
    engine::SpriteRef& sprite = painted.get();
    if (!sprite)
        sprite = PaintTrack();
    return sprite;
}
}  // namespace

StartScreen BuildStartScreen(const std::string& canvasName) {
    engine::Canvas& canvas = engine::CreateCanvas(canvasName);
    engine::RectTransform& root = ui::Rect(canvas);
    engine::Image& background = ui::Backdrop("Background", root, pal::white, false);
    background.sprite = TrackBackdrop();
    ui::GameTitle(ui::Rect(background));
    return {root, background};
}

}  // namespace content
