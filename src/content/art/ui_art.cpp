/*
 * Draws the interface's pictures in code from simple shapes. Each public function gives Cached a
 * name, a size and a lambda; Cached returns the stored sprite for that pair or runs the lambda on
 * a new square painter and stores the result. The lambdas place everything as a fraction of the
 * side `s`, with y growing downwards, so one drawing serves any size. Later shapes cover earlier
 * ones, so the order of calls is the layering: shadows and edges first, fills next, details last.
 */
#include "content/art/ui_art.h"

#include <cmath>
#include <map>
#include <string>

#include "content/art/sprite_painter.h"
#include "platform/system/process_static.h"

namespace content::art {

namespace {
using engine::Color;
using engine::Hex;
using glm::vec2;

const Color kInk = Hex(0x3a2a12);
const Color kFaceTop = Hex(0xffe066);
const Color kFaceBottom = Hex(0xffb627);
const Color kWhite = Hex(0xffffff);

// Every picture is drawn once per run and shared.
engine::ContentCache<std::map<std::string, engine::SpriteRef>> drawn;

// The lambda runs only when the key is new. Anything else that changes the picture must therefore
// be part of `name`, as Emoji does with its type, or two pictures would share one entry.
template <class Draw>
engine::SpriteRef Cached(const std::string& name, int size, Draw draw) {
    // The "@" keeps names that end in digits apart: without it "emoji1" at size 28 and "emoji12"
    // at size 8 would both give "emoji128".
    std::string key = name + "@" + std::to_string(size);
    auto& cache = drawn.get();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    SpritePainter painter(name, size, size);
    draw(painter, static_cast<float>(size));
    // The right side is evaluated before the entry is made, so a Finish that throws leaves no
    // empty sprite under the key.
    return cache[key] = painter.Finish();
}

// The shadow's centre lies at 0.52 of the side and the disc's at 0.5, so a thin dark crescent
// shows below the face. The last ellipse is the shine at the upper left.
void Face(SpritePainter& p, float s, Color top, Color bottom) {
    p.Circle({s * 0.5f, s * 0.52f}, s * 0.46f, Hex(0x000000, 0.18f));
    // The radius 0.46 is half of the 0.92 side, which turns the rounded square into a full disc
    // that takes a top and a bottom colour.
    p.RoundedRect({s * 0.04f, s * 0.04f}, {s * 0.96f, s * 0.96f}, s * 0.46f, top, bottom);
    p.Ellipse({s * 0.36f, s * 0.24f}, {s * 0.16f, s * 0.08f}, Color(1, 1, 1, 0.35f));
}

// `y` and `r` are in pixels, already multiplied by `s` by the caller; the two eyes mirror each
// other about the middle, at 0.35 and 0.65.
void Eyes(SpritePainter& p, float s, float y, float r) {
    p.Ellipse({s * 0.35f, y}, {r * 0.8f, r}, kInk);
    p.Ellipse({s * 0.65f, y}, {r * 0.8f, r}, kInk);
}
}  // namespace

engine::SpriteRef Coin(int size) {
    return Cached("coin", size, [&](SpritePainter& p, float s) {
        // The dark disc reaches down to 0.98 while the gold one ends at 0.92, and the strip left
        // between them reads as the coin's thickness.
        p.Circle({s * 0.5f, s * 0.54f}, s * 0.44f, Hex(0xb86e00));
        p.RoundedRect({s * 0.06f, s * 0.04f}, {s * 0.94f, s * 0.92f}, s * 0.44f, Hex(0xffe45c),
                      Hex(0xffa41b));
        p.Ring({s * 0.5f, s * 0.48f}, s * 0.31f, s * 0.05f, Hex(0xd98a00));
        p.RoundedRect({s * 0.44f, s * 0.28f}, {s * 0.56f, s * 0.68f}, s * 0.05f, Hex(0xd98a00));
        p.Ellipse({s * 0.36f, s * 0.26f}, {s * 0.12f, s * 0.06f}, Color(1, 1, 1, 0.55f));
    });
}

engine::SpriteRef Hand(int size) {
    return Cached("hand", size, [&](SpritePainter& p, float s) {
        const Color skin = Hex(0xffd7b0), edge = Hex(0xc98a5a);
        // A pointing hand: palm, curled fingers, and the raised index finger.
        p.RoundedRect({s * 0.26f, s * 0.46f}, {s * 0.80f, s * 0.94f}, s * 0.16f, edge);
        // Each skin shape is slightly smaller than the edge shape before it, which leaves the
        // outline.
        p.RoundedRect({s * 0.29f, s * 0.48f}, {s * 0.77f, s * 0.91f}, s * 0.14f, skin);
        p.RoundedRect({s * 0.38f, s * 0.06f}, {s * 0.54f, s * 0.62f}, s * 0.08f, edge);
        p.RoundedRect({s * 0.405f, s * 0.08f}, {s * 0.515f, s * 0.60f}, s * 0.06f, skin);
        // The bars start at 0.55, 0.625 and 0.70. Each is 0.085 wide with a step of 0.075, so
        // neighbours overlap slightly, and the last ends at 0.785, inside the palm's 0.80.
        for (int i = 0; i < 3; ++i) {
            float x = s * (0.55f + 0.075f * static_cast<float>(i));
            p.RoundedRect({x, s * 0.44f}, {x + s * 0.085f, s * 0.62f}, s * 0.04f, edge);
        }
        p.RoundedRect({s * 0.16f, s * 0.56f}, {s * 0.36f, s * 0.70f}, s * 0.07f, edge);
        p.RoundedRect({s * 0.18f, s * 0.575f}, {s * 0.35f, s * 0.685f}, s * 0.055f, skin);
    });
}

engine::SpriteRef LaunchArrow(int size) {
    return Cached("launch-arrow", size, [&](SpritePainter& p, float s) {
        const Color edge = Hex(0x5a3a00), gold = Hex(0xffd23a);
        p.RoundedRect({s * 0.36f, s * 0.36f}, {s * 0.64f, s * 0.96f}, s * 0.1f, edge);
        p.Triangle({s * 0.5f, s * 0.02f}, {s * 0.94f, s * 0.5f}, {s * 0.06f, s * 0.5f}, edge);
        // Gold starts only after the whole outline is down; filling the shaft before the head's
        // edge was drawn would leave a dark line where the two meet.
        p.RoundedRect({s * 0.41f, s * 0.38f}, {s * 0.59f, s * 0.92f}, s * 0.07f, gold);
        p.Triangle({s * 0.5f, s * 0.1f}, {s * 0.84f, s * 0.46f}, {s * 0.16f, s * 0.46f}, gold);
    });
}

// The type's number goes into the cache name, so each face has its own entry. A type without a
// case draws no shapes, and that blank result would be cached too, so a new type needs its case
// here.
engine::SpriteRef Emoji(game::EmojiType type, int size) {
    using game::EmojiType;
    return Cached(
        "emoji" + std::to_string(static_cast<int>(type)), size, [&](SpritePainter& p, float s) {
            switch (type) {
                case EmojiType::Smile:
                    Face(p, s, kFaceTop, kFaceBottom);
                    Eyes(p, s, s * 0.40f, s * 0.07f);
                    // Arc angles are in degrees from the right and turn clockwise on screen, as y
                    // grows downwards: 20 to 160 passes 90 at the bottom, which curves the mouth
                    // into a smile.
                    p.Arc({s * 0.5f, s * 0.52f}, s * 0.22f, 20, 160, s * 0.06f, kInk);
                    break;
                case EmojiType::Sad:
                    Face(p, s, kFaceTop, kFaceBottom);
                    Eyes(p, s, s * 0.42f, s * 0.06f);
                    // From 220 to 320 the arc passes 270, its top. With the centre lowered to 0.86
                    // the mouth peaks at 0.66 and its corners droop to about 0.73.
                    p.Arc({s * 0.5f, s * 0.86f}, s * 0.2f, 220, 320, s * 0.06f, kInk);
                    p.Ellipse({s * 0.30f, s * 0.58f}, {s * 0.05f, s * 0.08f}, Hex(0x4fb6ff));
                    break;
                case EmojiType::Confuse:
                    Face(p, s, kFaceTop, kFaceBottom);
                    Eyes(p, s, s * 0.42f, s * 0.065f);
                    // Each stroke starts where the one before ended, so the three join into one
                    // wavy mouth.
                    p.Line({s * 0.32f, s * 0.72f}, {s * 0.45f, s * 0.66f}, s * 0.055f, kInk);
                    p.Line({s * 0.45f, s * 0.66f}, {s * 0.56f, s * 0.74f}, s * 0.055f, kInk);
                    p.Line({s * 0.56f, s * 0.74f}, {s * 0.68f, s * 0.67f}, s * 0.055f, kInk);
                    break;
                case EmojiType::Love:
                    Face(p, s, kFaceTop, kFaceBottom);
                    // Two circles and a triangle pointing down make a heart for each eye: for 0.34
                    // the lobes sit at 0.29 and 0.39, and the tip is at 0.52.
                    for (float cx : {0.34f, 0.66f}) {
                        p.Circle({s * (cx - 0.05f), s * 0.38f}, s * 0.065f, Hex(0xff3b6b));
                        p.Circle({s * (cx + 0.05f), s * 0.38f}, s * 0.065f, Hex(0xff3b6b));
                        p.Triangle({s * (cx - 0.11f), s * 0.40f}, {s * (cx + 0.11f), s * 0.40f},
                                   {s * cx, s * 0.52f}, Hex(0xff3b6b));
                    }
                    p.Arc({s * 0.5f, s * 0.56f}, s * 0.18f, 25, 155, s * 0.055f, kInk);
                    break;
                case EmojiType::Smart:
                    Face(p, s, kFaceTop, kFaceBottom);
                    p.RoundedRect({s * 0.18f, s * 0.32f}, {s * 0.46f, s * 0.48f}, s * 0.05f,
                                  Hex(0x1f2633));
                    p.RoundedRect({s * 0.54f, s * 0.32f}, {s * 0.82f, s * 0.48f}, s * 0.05f,
                                  Hex(0x1f2633));
                    p.Line({s * 0.44f, s * 0.36f}, {s * 0.56f, s * 0.36f}, s * 0.04f,
                           Hex(0x1f2633));
                    // The span is uneven about the bottom at 90, so the mouth runs from about 0.40
                    // to 0.67 across and smirks to the right.
                    p.Arc({s * 0.5f, s * 0.55f}, s * 0.2f, 30, 120, s * 0.055f, kInk);
                    break;
                case EmojiType::Anger:
                    Face(p, s, Hex(0xff8a5c), Hex(0xe8392b));
                    // The brows' inner ends are lower than the outer ones, 0.38 against 0.30,
                    // which makes the frown.
                    p.Line({s * 0.22f, s * 0.30f}, {s * 0.44f, s * 0.38f}, s * 0.06f, kInk);
                    p.Line({s * 0.78f, s * 0.30f}, {s * 0.56f, s * 0.38f}, s * 0.06f, kInk);
                    Eyes(p, s, s * 0.46f, s * 0.055f);
                    p.Arc({s * 0.5f, s * 0.88f}, s * 0.2f, 225, 315, s * 0.06f, kInk);
                    break;
                case EmojiType::Devil:
                    // The horns come before the face so that its disc hides their bases and only
                    // the tips stick out.
                    p.Triangle({s * 0.12f, s * 0.30f}, {s * 0.30f, s * 0.16f},
                               {s * 0.10f, s * 0.02f}, Hex(0x9b1fd1));
                    p.Triangle({s * 0.88f, s * 0.30f}, {s * 0.70f, s * 0.16f},
                               {s * 0.90f, s * 0.02f}, Hex(0x9b1fd1));
                    Face(p, s, Hex(0xc86bff), Hex(0x8a2be2));
                    p.Line({s * 0.24f, s * 0.32f}, {s * 0.44f, s * 0.40f}, s * 0.05f, kInk);
                    p.Line({s * 0.76f, s * 0.32f}, {s * 0.56f, s * 0.40f}, s * 0.05f, kInk);
                    Eyes(p, s, s * 0.46f, s * 0.055f);
                    p.Arc({s * 0.5f, s * 0.50f}, s * 0.25f, 20, 160, s * 0.06f, kInk);
                    break;
            }
        });
}

engine::SpriteRef GearIcon(int size) {
    return Cached("gear", size, [&](SpritePainter& p, float s) {
        vec2 c{s * 0.5f, s * 0.5f};
        for (int i = 0; i < 8; ++i) {
            float a = glm::radians(45.0f * static_cast<float>(i));
            vec2 d{std::cos(a), std::sin(a)};
            // Each tooth starts at 0.22, inside the hub's radius of 0.30, so no gap can show
            // between them.
            p.Line(c + d * (s * 0.22f), c + d * (s * 0.40f), s * 0.14f, kWhite);
        }
        p.Circle(c, s * 0.30f, kWhite);
        // The hole is painted blue, not cut out, so it stays blue on any background.
        p.Circle(c, s * 0.12f, Hex(0x2b7ff0));
    });
}

engine::SpriteRef CartIcon(int size) {
    return Cached("cart", size, [&](SpritePainter& p, float s) {
        p.Line({s * 0.10f, s * 0.22f}, {s * 0.24f, s * 0.22f}, s * 0.07f, kWhite);
        // The post starts at the handle's end, (0.24, 0.22), and runs down into the basket.
        p.Line({s * 0.24f, s * 0.22f}, {s * 0.32f, s * 0.64f}, s * 0.07f, kWhite);
        p.RoundedRect({s * 0.28f, s * 0.32f}, {s * 0.86f, s * 0.62f}, s * 0.06f, kWhite);
        p.Line({s * 0.32f, s * 0.70f}, {s * 0.80f, s * 0.70f}, s * 0.06f, kWhite);
        p.Circle({s * 0.38f, s * 0.84f}, s * 0.07f, kWhite);
        p.Circle({s * 0.74f, s * 0.84f}, s * 0.07f, kWhite);
    });
}

engine::SpriteRef RestartIcon(int size) {
    return Cached("restart", size, [&](SpritePainter& p, float s) {
        // The sweep covers 290 degrees and leaves a gap at the top. It starts at about (0.64,
        // 0.28), which the arrow head below covers.
        p.Arc({s * 0.5f, s * 0.52f}, s * 0.28f, -60, 230, s * 0.11f, kWhite);
        p.Triangle({s * 0.58f, s * 0.10f}, {s * 0.82f, s * 0.22f}, {s * 0.60f, s * 0.38f}, kWhite);
    });
}

engine::SpriteRef HomeIcon(int size) {
    return Cached("home", size, [&](SpritePainter& p, float s) {
        p.Triangle({s * 0.12f, s * 0.48f}, {s * 0.5f, s * 0.12f}, {s * 0.88f, s * 0.48f}, kWhite);
        // The walls begin at 0.44, above the roof's base at 0.48, so the two white shapes merge.
        p.RoundedRect({s * 0.22f, s * 0.44f}, {s * 0.78f, s * 0.86f}, s * 0.04f, kWhite);
        p.RoundedRect({s * 0.42f, s * 0.60f}, {s * 0.58f, s * 0.86f}, s * 0.03f, Hex(0x2b7ff0));
    });
}

engine::SpriteRef VideoIcon(int size) {
    return Cached("video", size, [&](SpritePainter& p, float s) {
        p.RoundedRect({s * 0.08f, s * 0.28f}, {s * 0.66f, s * 0.74f}, s * 0.08f, kWhite);
        // The lens's point at 0.62 lies inside the body, which ends at 0.66, and so joins it.
        p.Triangle({s * 0.62f, s * 0.51f}, {s * 0.92f, s * 0.30f}, {s * 0.92f, s * 0.72f}, kWhite);
        p.Triangle({s * 0.28f, s * 0.38f}, {s * 0.28f, s * 0.64f}, {s * 0.48f, s * 0.51f},
                   Hex(0x7a3ff0));
    });
}

engine::SpriteRef LockIcon(int size) {
    return Cached("lock", size, [&](SpritePainter& p, float s) {
        const Color metal = Hex(0xdfe6f2), shade = Hex(0x5b6478);
        // From 180 to 360 is the upper half circle. The two lines carry its ends straight down to
        // 0.5, behind the body that starts at 0.46 and is drawn over them.
        p.Arc({s * 0.5f, s * 0.42f}, s * 0.2f, 180, 360, s * 0.09f, shade);
        p.Line({s * 0.3f, s * 0.42f}, {s * 0.3f, s * 0.5f}, s * 0.09f, shade);
        p.Line({s * 0.7f, s * 0.42f}, {s * 0.7f, s * 0.5f}, s * 0.09f, shade);
        p.RoundedRect({s * 0.16f, s * 0.46f}, {s * 0.84f, s * 0.92f}, s * 0.1f, shade);
        p.RoundedRect({s * 0.19f, s * 0.48f}, {s * 0.81f, s * 0.89f}, s * 0.08f, metal,
                      Hex(0xaab4c8));
        p.Circle({s * 0.5f, s * 0.64f}, s * 0.07f, shade);
        p.Line({s * 0.5f, s * 0.66f}, {s * 0.5f, s * 0.78f}, s * 0.06f, shade);
    });
}

engine::SpriteRef TickBadge(int size) {
    return Cached("tick", size, [&](SpritePainter& p, float s) {
        // This disc is lower and a little larger than the next one, so its dark rim shows at the
        // bottom but not at the top.
        p.Circle({s * 0.5f, s * 0.53f}, s * 0.44f, Hex(0x1e7a1e));
        p.Circle({s * 0.5f, s * 0.5f}, s * 0.42f, Hex(0x35b52e));
        p.Line({s * 0.28f, s * 0.52f}, {s * 0.44f, s * 0.68f}, s * 0.11f, kWhite);
        // Starting at the short stroke's end, (0.44, 0.68), keeps the tick's corner closed.
        p.Line({s * 0.44f, s * 0.68f}, {s * 0.74f, s * 0.34f}, s * 0.11f, kWhite);
    });
}

engine::SpriteRef LockedPicture(int size) {
    return Cached("locked", size, [&](SpritePainter& p, float s) {
        p.RoundedRect({0, 0}, {s, s}, s * 0.12f, Hex(0x46506a), Hex(0x232a3d));
    });
}

engine::SpriteRef FloorShadow(int size) {
    return Cached("floor", size, [&](SpritePainter& p, float s) {
        for (int ring = 0; ring < 16; ++ring) {
            // `k` falls from 1 to 0.175 over the 16 rings. The faint layers add up towards the
            // middle, to roughly 0.43 opacity under ordinary blending, which gives the soft edge.
            // With this step, a twentieth ring would make the radii negative.
            const float k = 1.0f - static_cast<float>(ring) * 0.055f;
            p.Ellipse({s * 0.5f, s * 0.5f}, {s * 0.48f * k, s * 0.46f * k}, Hex(0x1b2a4a, 0.035f));
        }
    });
}

engine::SpriteRef FinishFlag(int size) {
    return Cached("flag", size, [&](SpritePainter& p, float s) {
        p.Line({s * 0.18f, s * 0.08f}, {s * 0.18f, s * 0.94f}, s * 0.08f, kWhite);
        const float cell = s * 0.17f;
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 3; ++row) {
                // Four columns of 0.17 from 0.24 end at 0.92, and three rows from 0.10 end at
                // 0.61, so the cloth stays inside the picture.
                vec2 at{s * 0.24f + cell * static_cast<float>(col),
                        s * 0.10f + cell * static_cast<float>(row)};
                p.RoundedRect(at, at + vec2(cell), 0, (col + row) % 2 ? Hex(0x222222) : kWhite);
            }
        }
    });
}

engine::SpriteRef ReadyRing(int size) {
    return Cached("ready", size, [&](SpritePainter& p, float s) {
        p.Ring({s * 0.5f, s * 0.5f}, s * 0.40f, s * 0.09f, Color(1, 1, 1, 0.85f));
        p.Ring({s * 0.5f, s * 0.5f}, s * 0.28f, s * 0.04f, Color(0.5f, 1, 0.6f, 0.7f));
    });
}

}  // namespace content::art
