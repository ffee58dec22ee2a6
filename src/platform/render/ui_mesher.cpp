#include "platform/render/ui_mesher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "platform/render/text_layout.h"

namespace engine {

namespace {
// World-space text has no fixed size on screen; this size reads well for labels over racers.
constexpr float kWorldTextPixels = 64.0f;
constexpr float kUnbounded = std::numeric_limits<float>::max();
// How far past its rect, in lines, text may still draw: room for a drop shadow, an outline and
// the caret.
constexpr float kTextClipMargin = 0.1f;
// An outline's width, a share of the font size: inside the clip margin.
constexpr float kTextOutlineWidth = 0.07f;

glm::vec4 Corners(const Rect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

}  // namespace

void UiMesher::Build(const UiDrawList& list, UiGeometry& screen, UiGeometry& world) {
    fonts_.BeginFrame();
    screen.Clear();
    world.Clear();
    std::vector<const UiCanvasDraw*> canvases;
    for (const UiCanvasDraw& canvas : list.canvases)
        canvases.push_back(&canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto* a, const auto* b) { return a->sortOrder < b->sortOrder; });
    for (const UiCanvasDraw* canvas : canvases) {
        UiGeometry& out = canvas->worldSpace ? world : screen;
        for (const UiDrawItem& item : canvas->items)
            AddItem(item, canvas->worldSpace, out);
    }
}

void UiMesher::AddItem(const UiDrawItem& item, bool worldSpace, UiGeometry& out) {
    // This drops a text's shadow and caret as well, since both take their alpha from the item's
    // colour.
    if (item.color.a <= 0.0f)
        return;
    const glm::vec4 clip = item.clipped
                               ? Corners(item.clip)
                               : glm::vec4(-kUnbounded, -kUnbounded, kUnbounded, kUnbounded);
    if (item.kind == UiDrawItem::Kind::Text) {
        AddText(item, worldSpace, clip, out);
        return;
    }
    if (item.renderTexture) {
        // A camera's picture has its first row at the bottom.
        UseTarget(item.renderTexture, out);
        // Swapping the v coordinates turns it upright: the rect's top edge samples v = 1, the last
        // row.
        AddQuad(item.transform, item.rect, {0, 1}, {1, 0}, item.color, clip, out);
    } else if (item.sprite) {
        if (auto slot = fonts_.pages().Picture(item.sprite)) {
            Use(fonts_.pages().pages()[static_cast<size_t>(slot->page)], out);
            AddQuad(item.transform, item.rect, slot->uvTopLeft, slot->uvBottomRight, item.color,
                    clip, out);
        } else {
            Use(item.sprite, out);
            AddQuad(item.transform, item.rect, {0, 0}, {1, 1}, item.color, clip, out);
        }
    } else {
        glm::vec2 white = UsePlain(out);
        AddQuad(item.transform, item.rect, white, white, item.color, clip, out);
    }
}

void UiMesher::AddText(const UiDrawItem& item, bool worldSpace, glm::vec4 clip, UiGeometry& out) {
    if (item.text.empty() && item.caret < 0)
        return;
    if (!worldSpace) {
        // Text stays in its box, whatever is typed into it. (Labels over racers have no box.)
        const float margin = item.fontSize * kTextClipMargin;
        const Rect& r = item.rect;
        const glm::vec4 box = Corners(BoundsUnder(
            {r.x - margin, r.y - margin, r.width + 2.0f * margin, r.height + 2.0f * margin},
            item.transform));
        clip = {std::max(clip.x, box.x), std::max(clip.y, box.y), std::min(clip.z, box.z),
                std::min(clip.w, box.w)};
    }
    // How many target pixels one of the item's units covers, so the glyphs come from a size that
    // is sharp where they land.
    const float unitsToPixels = glm::length(glm::vec3(item.transform[1]));
    const float pixels = worldSpace ? kWorldTextPixels : item.fontSize * unitsToPixels;
    GlyphAtlas& atlas = fonts_.Atlas(item.bold, pixels);
    const TextBlock& block =
        atlas.Layout({item.text, item.fontSize, item.rect, item.align, item.wrap, item.caret});
    // Colour glyphs keep their own colours: the main pass takes only the text's opacity from
    // its colour, the shadow pass the whole shade.
    auto glyphs = [&](glm::vec2 shift, Color color, bool shadow) {
        for (const PlacedGlyph& placed : block.glyphs) {
            const AtlasGlyph& glyph = atlas.Glyph(placed.font, placed.glyph);
            if (!glyph.visible)
                continue;
            const Color tint = glyph.colour && !shadow ? Color{1, 1, 1, color.a} : color;
            glm::vec2 size = glyph.size * block.scale;
            float left = placed.origin.x + glyph.offset.x * block.scale + shift.x;
            float top = placed.origin.y + glyph.offset.y * block.scale + shift.y;
            Use(fonts_.pages().pages()[static_cast<size_t>(glyph.slot.page)], out);
            AddQuad(item.transform, {left, top - size.y, size.x, size.y}, glyph.slot.uvTopLeft,
                    glyph.slot.uvBottomRight, tint, clip, out);
        }
    };
    if (item.shadowColor.a > 0.0f) {
        Color shade = item.shadowColor;
        shade.a *= item.color.a;
        glyphs(glm::vec2(0.04f, -0.06f) * item.fontSize, shade, true);
    }
    if (item.outlineColor.a > 0.0f) {
        Color edge = item.outlineColor;
        edge.a *= item.color.a;
        // The glyphs again a little way off in eight directions make an edge all round.
        const float width = item.fontSize * kTextOutlineWidth;
        for (int step = 0; step < 8; ++step) {
            const float angle = static_cast<float>(step) * glm::quarter_pi<float>();
            glyphs(glm::vec2(std::cos(angle), std::sin(angle)) * width, edge, true);
        }
    }
    glyphs({0, 0}, item.color, false);
    if (block.hasCaret) {
        glm::vec2 white = UsePlain(out);
        AddQuad(item.transform, block.caret, white, white, item.color, clip, out);
    }
}

void UiMesher::Use(const SpriteRef& texture, UiGeometry& out) {
    if (!out.batches.empty() && !out.batches.back().target && out.batches.back().texture == texture)
        return;
    // The batch starts with no vertices at the current end of the list; AddQuad does the counting.
    out.batches.push_back({texture, nullptr, static_cast<int>(out.vertices.size()), 0});
}

void UiMesher::UseTarget(const std::shared_ptr<const RenderTexture>& target, UiGeometry& out) {
    if (!out.batches.empty() && out.batches.back().target == target)
        return;
    out.batches.push_back({nullptr, target, static_cast<int>(out.vertices.size()), 0});
}

glm::vec2 UiMesher::UsePlain(UiGeometry& out) {
    const UiAtlas& atlas = fonts_.pages();
    // A render target's batch has a null texture, which is no page, so it ends here too. The
    // newest page is chosen because new blocks are packed there.
    if (out.batches.empty() || !atlas.IsPage(out.batches.back().texture.get())) {
        Use(atlas.pages().back(), out);
    }
    return UiAtlas::WhiteUv();
}

void UiMesher::AddQuad(const glm::mat4& transform, const Rect& rect, glm::vec2 uvTopLeft,
                       glm::vec2 uvBottomRight, Color color, const glm::vec4& clip,
                       UiGeometry& out) {
    // The caller has already opened the batch, so it may be left with a count of 0.
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    auto corner = [&](float x, float y) {
        return glm::vec3(transform * glm::vec4(x, y, 0.0f, 1.0f));
    };
    // Pictures keep row 0 at the top, so the rect's top edge samples v = uvTopLeft.y.
    const UiVertex bottomLeft{corner(rect.x, rect.y), {uvTopLeft.x, uvBottomRight.y}, color, clip};
    const UiVertex bottomRight{corner(rect.x + rect.width, rect.y), uvBottomRight, color, clip};
    const UiVertex topRight{corner(rect.x + rect.width, rect.y + rect.height),
                            {uvBottomRight.x, uvTopLeft.y},
                            color,
                            clip};
    const UiVertex topLeft{corner(rect.x, rect.y + rect.height), uvTopLeft, color, clip};
    // The two triangles share the diagonal from bottom left to top right. There are no indices, so
    // `count` is in vertices.
    out.vertices.insert(out.vertices.end(),
                        {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    out.batches.back().count += 6;
}

}  // namespace engine
