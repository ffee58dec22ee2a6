/*
 * Lays out one picture of the whole catalogue as draw items. The constructor does the costly work
 * once: it sizes the sheet from the catalogue, rounds the corners of the tile pictures, then
 * photographs each skin's model together with each chair's. Draw only reads those stored results,
 * so drawing again takes no new photographs. The two must agree on the racers' order, skin by
 * skin, and both the edges and the grid get their rectangles from Cell.
 */
#include "content/art/content_sheet.h"

#include <algorithm>
#include <cmath>

#include "content/art/character_models.h"

namespace content {

namespace {
using engine::Color;
using engine::Hex;
using engine::Rect;

constexpr int kMargin = 28;
constexpr int kGap = 8;
constexpr int kTitleHeight = 118;
// With a 180 pixel cell this is 132: DrawEdge spends the other 48 as 24 on either side, and as 12
// above the picture and 36 below it for the name.
constexpr int kTile = ContentSheet::kCell - 48;  // an edge cell's picture; its name goes under it
constexpr float kCorner = 14.0f;

constexpr Color kPageTop = Hex(0x1b2233);
constexpr Color kPageBottom = Hex(0x2c3a57);
constexpr Color kEdgePanel = Hex(0x34425f);
constexpr Color kTitle = Hex(0xffffff);
constexpr Color kSubtitle = Hex(0xb8c4d9);
constexpr Color kName = Hex(0xf3f6fb);
constexpr Color kRacerTop = Hex(0xf1f4f9);
constexpr Color kRacerBottom = Hex(0xc6d0de);

// A copy with its corners cut round (anti-aliased), for pictures shown as cards.
engine::SpriteRef RoundCorners(const engine::Sprite& picture, float radius) {
    // The rounding is done on a copy, so the picture passed in keeps its square corners. The
    // radius counts the picture's own pixels and scales with it when it is shown at another size.
    auto card = std::make_shared<engine::Sprite>(picture);
    const glm::vec2 half(static_cast<float>(card->width) * 0.5f,
                         static_cast<float>(card->height) * 0.5f);
    for (int y = 0; y < card->height; ++y) {
        for (int x = 0; x < card->width; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Signed distance to a rounded rectangle, negative inside. In a 180 pixel square with
            // radius 14, the corner pixel gives q = (13.5, 13.5), a length of about 19.1 and so
            // 5.1 outside: fully cut. A pixel halfway along an edge gives -0.5, which is still
            // full coverage.
            const glm::vec2 q = glm::abs(p - half) - half + radius;
            const float outside = glm::length(glm::max(q, glm::vec2(0))) - radius;
            const float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            if (coverage >= 1.0f)
                continue;
            Color c = card->Pixel(x, y);
            // Multiplying rather than assigning keeps any transparency the picture already had.
            c.a *= coverage;
            card->SetPixel(x, y, c);
        }
    }
    return card;
}

engine::SpriteRef Gradient(Color top, Color bottom) {
    constexpr int kRows = 128;
    auto sprite = engine::Sprite::Solid("sheet background", 4, kRows, top);
    for (int y = 0; y < kRows; ++y) {
        // Dividing by kRows - 1 makes the last row exactly `bottom`: row 0 mixes at 0, row 127 at
        // 1. Four columns are enough because colour changes only down the rows, and the quad
        // stretches the sprite over the sheet.
        const Color c = glm::mix(top, bottom, static_cast<float>(y) / (kRows - 1));
        for (int x = 0; x < sprite->width; ++x)
            sprite->SetPixel(x, y, c);
    }
    return sprite;
}

engine::UiDrawItem Quad(Rect rect, engine::SpriteRef sprite, Color color = engine::colors::white) {
    engine::UiDrawItem item;
    item.rect = rect;
    item.sprite = std::move(sprite);
    item.color = color;
    return item;
}

engine::UiDrawItem Text(Rect rect, std::string text, float size, Color color, bool bold,
                        engine::TextAlign align = engine::TextAlign::MiddleCenter) {
    engine::UiDrawItem item;
    item.kind = engine::UiDrawItem::Kind::Text;
    item.rect = rect;
    item.text = std::move(text);
    item.fontSize = size;
    item.color = color;
    item.bold = bold;
    item.align = align;
    item.wrap = false;
    return item;
}
}  // namespace

glm::ivec2 ContentSheet::SizeFor(int skins, int chairs) {
    // A gap follows each edge cell and each cell but the last, hence as many gaps as chairs or
    // skins. Three chairs and two skins give 56 + 720 + 24 = 800 by 118 + 540 + 16 + 28 = 702.
    return {2 * kMargin + (chairs + 1) * kCell + chairs * kGap,
            kTitleHeight + (skins + 1) * kCell + skins * kGap + kMargin};
}

ContentSheet::ContentSheet(const CatalogueArt& art, PhotoStudio& studio)
    : size_(SizeFor(static_cast<int>(art.file().skins.size()),
                    static_cast<int>(art.file().chairs.size()))),
      background_(Gradient(kPageTop, kPageBottom)) {
    const CatalogueFile& file = art.file();
    for (const SkinFileEntry& skin : file.skins)
        skins_.push_back({skin.name, RoundCorners(*art.Skin(skin.name).sprite, kCorner)});
    for (const ChairFileEntry& chair : file.chairs)
        chairs_.push_back({chair.name, RoundCorners(*art.Chair(chair.name).sprite, kCorner)});
    Shot shot;
    shot.azimuth = 30.0f;
    shot.elevation = 14.0f;
    shot.fieldOfView = 24.0f;
    shot.fill = 0.88f;
    shot.backdropTop = kRacerTop;
    shot.backdropBottom = kRacerBottom;
    shot.shadowRadius = 0.75f;
    shot.floorY = kRacerFloorY;
    for (const SkinFileEntry& skin : file.skins) {
        for (const ChairFileEntry& chair : file.chairs) {
            // Taken at the cell's own size, so Draw shows it unscaled. The chair loop must stay
            // the inner one, since Draw finds a racer by its place in this order.
            const auto photo =
                studio.Photograph({art.Skin(skin.name).model, art.Chair(chair.name).model}, shot,
                                  {kCell, kCell}, skin.name + " on " + chair.name);
            racers_.push_back(RoundCorners(*photo, kCorner));
        }
    }
}

Rect ContentSheet::Cell(int row, int column) const {
    const float top = static_cast<float>(kTitleHeight + row * (kCell + kGap));
    // Rows count down from the title while the canvas counts up from the bottom, so y is flipped.
    // On a sheet 702 high, row 0 starts at y = 404 and row 2 at 702 - 494 - 180 = 28, the bottom
    // margin.
    return {static_cast<float>(kMargin + column * (kCell + kGap)),
            static_cast<float>(size_.y) - top - kCell, kCell, kCell};
}

void ContentSheet::DrawEdge(engine::UiCanvasDraw& canvas, const Edge& edge, Rect cell) const {
    canvas.items.push_back(Quad(cell, nullptr, kEdgePanel));
    const float inset = (cell.width - kTile) * 0.5f;
    canvas.items.push_back(Quad(
        {cell.x + inset, cell.y + cell.height - inset * 0.5f - kTile, kTile, kTile}, edge.picture));
    canvas.items.push_back(Text({cell.x, cell.y + 4, cell.width, 34}, edge.name, 22, kName, true));
}

void ContentSheet::Draw(engine::UiDrawList& list) const {
    engine::UiCanvasDraw& canvas = list.canvases.emplace_back();
    const auto width = static_cast<float>(size_.x), height = static_cast<float>(size_.y);
    canvas.items.push_back(Quad({0, 0, width, height}, background_));
    // The title fills 14 to 70 pixels below the top edge and the subtitle 72 to 108, so both fit
    // in kTitleHeight; a larger font or another line needs that constant raised.
    canvas.items.push_back(Text({kMargin, height - 70, width - 2 * kMargin, 56}, "Swivel", 50,
                                kTitle, true, engine::TextAlign::MiddleLeft));
    canvas.items.push_back(Text({kMargin, height - kTitleHeight + 10, width - 2 * kMargin, 36},
                                std::to_string(skins_.size()) + " skins on " +
                                    std::to_string(chairs_.size()) +
                                    " chairs \xe2\x80\x94 every model and tile picture, procedural",
                                24, kSubtitle, false, engine::TextAlign::MiddleLeft));

    const Rect corner = Cell(0, 0);
    canvas.items.push_back(Quad(corner, nullptr, kEdgePanel));
    canvas.items.push_back(Text({corner.x, corner.y + corner.height * 0.5f, corner.width, 40},
                                "chairs \xe2\x86\x92", 24, kSubtitle, true));
    canvas.items.push_back(Text({corner.x, corner.y + corner.height * 0.5f - 44, corner.width, 40},
                                "skins \xe2\x86\x93", 24, kSubtitle, true));
    for (size_t c = 0; c < chairs_.size(); ++c)
        DrawEdge(canvas, chairs_[c], Cell(0, static_cast<int>(c) + 1));
    for (size_t s = 0; s < skins_.size(); ++s) {
        DrawEdge(canvas, skins_[s], Cell(static_cast<int>(s) + 1, 0));
        for (size_t c = 0; c < chairs_.size(); ++c) {
            // Row and column 0 belong to the edges, hence the + 1 here but not in the racers'
            // index: with three chairs, skin 2 on chair 1 is picture 7.
            canvas.items.push_back(Quad(Cell(static_cast<int>(s) + 1, static_cast<int>(c) + 1),
                                        racers_[s * chairs_.size() + c]));
        }
    }
}

}  // namespace content
