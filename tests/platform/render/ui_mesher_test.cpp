/*
 * Turns small hand-built draw lists into vertices and batches on the CPU and checks the numbers
 * that come out. Build sends a list through a new UiMesher, which fills one geometry for screen
 * canvases and another for world ones, while the font library with its atlas pages lives as long
 * as the test. A second Build therefore replaces the geometry but meets the pages the first one
 * left, and the tests of changed pictures and wiped pages depend on that. The checks index
 * vertices directly: six to a quad, with 0 the bottom left corner, 1 the bottom right, 2 the top
 * right and 5 the top left.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/font_library.h"
#include "platform/render/ui_mesher.h"

namespace {
using namespace engine;

// Real DejaVu glyphs; no GL is needed to mesh them.
class UiMesherTest : public testing::Test {
protected:
    // The kind stays at its default, which is meshed as a quad; a null sprite makes a plain
    // coloured one.
    static UiDrawItem Quad(Rect rect, Color color, SpriteRef sprite = nullptr) {
        UiDrawItem item;
        item.rect = rect;
        item.color = color;
        item.sprite = std::move(sprite);
        return item;
    }
    static UiDrawItem Text(Rect rect, std::string text, float size = 32) {
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Text;
        item.rect = rect;
        item.text = std::move(text);
        item.fontSize = size;
        return item;
    }
    // The mesher is a temporary, so whatever carries over from one call to the next within a test
    // sits in fonts, not in the mesher.
    void Build(const UiDrawList& list) { UiMesher(fonts).Build(list, screen, world); }

    // Members are built in the order they are declared, and fonts is constructed from set, so set
    // has to stay above it.
    FontSet set{FontSet::SystemFiles()};
    FontLibrary fonts{set};
    UiGeometry screen, world;
};

TEST_F(UiMesherTest, AQuadBecomesTwoTrianglesWithThePictureUpsideRight) {
    UiDrawList list;
    // Too large to share the atlas: it keeps its own texture and its full uv range.
    auto picture = Sprite::Solid("banner", 300, 20, colors::white);
    // The braces hold the world flag, the sort order and then the items. The rect is x, y, width,
    // height with y growing upwards, so this quad spans 10 to 40 across and 20 to 60 up.
    list.canvases.push_back({false, 0, {Quad({10, 20, 30, 40}, Hex(0xff0000), picture)}});
    Build(list);
    ASSERT_EQ(screen.vertices.size(), 6u);
    ASSERT_EQ(screen.batches.size(), 1u);
    EXPECT_EQ(screen.batches[0].texture, picture);
    const UiVertex& bottomLeft = screen.vertices[0];
    EXPECT_EQ(bottomLeft.position, glm::vec3(10, 20, 0));
    EXPECT_EQ(bottomLeft.uv, glm::vec2(0, 1));  // row 0 of a picture is its top
    // The top edge is y plus height, 20 + 40 = 60, and it takes v = 0, the picture's first row.
    EXPECT_EQ(screen.vertices[5].position, glm::vec3(10, 60, 0));
    EXPECT_EQ(screen.vertices[5].uv, glm::vec2(0, 0));
    EXPECT_EQ(bottomLeft.color, Hex(0xff0000));
    EXPECT_TRUE(world.vertices.empty());
}

TEST_F(UiMesherTest, SmallPicturesAreCopiedIntoTheAtlasWithTheirEdgesRepeated) {
    UiDrawList list;
    auto icon = Sprite::Solid("icon", 2, 2, Hex(0x00ff00));
    // One odd pixel in the top left corner shows both where the copy landed and which way up it
    // is.
    icon->SetPixel(0, 0, Hex(0xff0000));
    list.canvases.push_back({false, 0, {Quad({0, 0, 8, 8}, colors::white, icon)}});
    Build(list);
    ASSERT_EQ(screen.batches.size(), 1u);
    const Sprite& page = *screen.batches[0].texture;
    ASSERT_TRUE(fonts.pages().IsPage(&page));
    // The top-left uv is the picture's first pixel; the border around it repeats the edge.
    glm::vec2 topLeft = screen.vertices[5].uv * static_cast<float>(UiAtlas::kPageSize);
    // Multiplying a uv by the page size gives page pixels, so x and y name the cell's first pixel
    // and the checks below step from there.
    int x = static_cast<int>(topLeft.x), y = static_cast<int>(topLeft.y);
    EXPECT_EQ(page.Pixel(x, y), Hex(0xff0000));
    // One pixel up and left lies outside the 2 by 2 copy, in the border, and repeats the corner's
    // red.
    EXPECT_EQ(page.Pixel(x - 1, y - 1), Hex(0xff0000));
    EXPECT_EQ(page.Pixel(x + 1, y), Hex(0x00ff00));
    // The picture ends at x + 1, y + 1, so this is the border beyond its opposite, green corner.
    EXPECT_EQ(page.Pixel(x + 2, y + 2), Hex(0x00ff00));
    // A new version of the picture is copied over its old place.
    icon->SetPixel(0, 0, Hex(0x0000ff));
    // The mesher is given the same sprite object again, so the raised version is what marks its
    // pixels as changed.
    ++icon->version;
    Build(list);
    EXPECT_EQ(screen.vertices[5].uv * static_cast<float>(UiAtlas::kPageSize), topLeft);
    // The page reference dates from the first Build, so this shows that the same page was
    // rewritten rather than a new one made.
    EXPECT_EQ(page.Pixel(x, y), Hex(0x0000ff));
}

TEST_F(UiMesherTest, TextAndPlainQuadsShareTheGlyphPageBatch) {
    UiDrawList list;
    list.canvases.push_back({false,
                             0,
                             {Text({0, 0, 400, 50}, "Level 12"), Quad({0, 0, 5, 5}, colors::black),
                              Text({0, 60, 400, 50}, "Gold"), Quad({0, 0, 5, 5}, colors::black)}});
    Build(list);
    ASSERT_EQ(screen.batches.size(), 1u);
    EXPECT_TRUE(fonts.pages().IsPage(screen.batches[0].texture.get()));
    // Seven visible glyphs, four more, two plain quads; the space needs no quad.
    EXPECT_EQ(screen.vertices.size(), (7u + 4u + 2u) * 6u);
    // "Level 12" gives seven quads, so the first plain quad begins at vertex 7 * 6 = 42.
    const UiVertex& plain = screen.vertices[7 * 6];
    // A quad with no picture points at the page's white spot and takes its look from the vertex
    // colour, which lets it stay in the same batch as the text around it.
    EXPECT_EQ(plain.uv, UiAtlas::WhiteUv());
}

TEST_F(UiMesherTest, OnlyALargePictureBetweenTextsSplitsTheBatch) {
    UiDrawList list;
    auto coin = Sprite::Solid("coin", 64, 64, colors::white);
    auto poster = Sprite::Solid("poster", 512, 512, colors::white);
    // The 64 pixel coin fits on the shared page, so A, coin and B form one batch. The poster keeps
    // its own texture and is the second, and C needs a third because batches follow drawing order.
    list.canvases.push_back({false,
                             0,
                             {Text({0, 0, 400, 50}, "A"), Quad({0, 0, 5, 5}, colors::white, coin),
                              Text({0, 0, 400, 50}, "B"), Quad({0, 0, 5, 5}, colors::white, poster),
                              Text({0, 0, 400, 50}, "C")}});
    Build(list);
    ASSERT_EQ(screen.batches.size(), 3u);
    EXPECT_EQ(screen.batches[1].texture, poster);
}

TEST_F(UiMesherTest, ACameraPictureHasABatchOfItsOwnWithItsRowsTurnedOver) {
    UiDrawList list;
    auto stage = MakeRenderTexture("Stage", 64, 64);
    UiDrawItem shown = Quad({10, 20, 30, 40}, colors::white);
    // The item has no sprite; the render texture goes into the batch's target and leaves its
    // texture null.
    shown.renderTexture = stage;
    list.canvases.push_back(
        {false, 0, {Text({0, 0, 400, 50}, "A"), shown, shown, Quad({0, 0, 5, 5}, colors::white)}});
    Build(list);
    ASSERT_EQ(screen.batches.size(), 3u);
    EXPECT_EQ(screen.batches[1].target, stage);
    EXPECT_EQ(screen.batches[1].texture, nullptr);
    // count is in vertices: two quads of six make 12.
    EXPECT_EQ(screen.batches[1].count, 12) << "the two quads of one texture share a batch";
    EXPECT_EQ(screen.batches[2].target, nullptr) << "a plain quad after it goes back to a page";
    // first is an index into the shared vertex list, here just past the quad of the letter A.
    const UiVertex& bottomLeft = screen.vertices[static_cast<size_t>(screen.batches[1].first)];
    EXPECT_EQ(bottomLeft.position, glm::vec3(10, 20, 0));
    EXPECT_EQ(bottomLeft.uv, glm::vec2(0, 0));  // a camera's row 0 is its bottom
}

TEST_F(UiMesherTest, TextDrawsAgainAfterTheAtlasIsWiped) {
    UiDrawList list;
    list.canvases.push_back({false, 0, {Text({0, 0, 400, 50}, "W", 48)}});
    Build(list);
    // The filler is blank, so any coverage found at the end must come from the glyph and not from
    // leftover cells.
    std::vector<std::uint8_t> cell(300 * 300, 0);
    // Cells are added until there is one page more than the limit, which is the state that makes
    // the atlas start over.
    while (static_cast<int>(fonts.pages().pages().size()) <= UiAtlas::kPageLimit) {
        fonts.pages().AddCoverage(300, 300, cell);
    }
    // This Build meets an overfull atlas, so the W must be drawn into it again. A place remembered
    // from the first Build would point at pixels that are gone.
    Build(list);
    ASSERT_EQ(fonts.pages().pages().size(), 1u);
    ASSERT_EQ(screen.batches.size(), 1u);
    EXPECT_EQ(screen.batches[0].texture, fonts.pages().pages()[0]);
    // Some of the glyph's cell is covered on the fresh page.
    const Sprite& page = *fonts.pages().pages()[0];
    // Corners 5 and 1 are the top left and bottom right, so in page pixels they hold the smallest
    // and largest coordinates of the glyph's cell.
    glm::vec2 low = screen.vertices[5].uv * static_cast<float>(UiAtlas::kPageSize);
    glm::vec2 high = screen.vertices[1].uv * static_cast<float>(UiAtlas::kPageSize);
    float coverage = 0.0f;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            coverage += page.Pixel(x, y).a;
        }
    }
    // The sum is of alpha from 0 to 1, so the glyph must amount to more than fifty fully covered
    // pixels.
    EXPECT_GT(coverage, 50.0f);
}

TEST(UiAtlas, WipesItselfAtTheNextFrameOnceOverfull) {
    UiAtlas atlas;
    std::vector<std::uint8_t> cell(200 * 200, 255);
    const std::uint64_t first = atlas.generation();
    // The loop stops with kPageLimit + 1 pages: going over the limit is allowed until the next
    // BeginFrame, so places already handed out in this frame stay good.
    while (static_cast<int>(atlas.pages().size()) <= UiAtlas::kPageLimit) {
        atlas.AddCoverage(200, 200, cell);
    }
    EXPECT_EQ(atlas.generation(), first);  // never in the middle of a frame
    atlas.BeginFrame();
    EXPECT_EQ(atlas.pages().size(), 1u);
    // The higher generation tells holders of old places that those no longer count.
    EXPECT_GT(atlas.generation(), first);
}

TEST_F(UiMesherTest, GlyphsFollowTheItemTransformAndAlignment) {
    UiDrawList list;
    UiDrawItem text = Text({0, 0, 100, 40}, "I", 40);
    text.align = TextAlign::MiddleCenter;
    text.transform = glm::translate(glm::mat4(1.0f), glm::vec3(300, 500, 0));
    list.canvases.push_back({false, 0, {text}});
    Build(list);
    ASSERT_EQ(screen.vertices.size(), 6u);
    // Corners 0 and 2 are opposite each other, so together they give the glyph's whole extent.
    glm::vec3 low = screen.vertices[0].position, high = screen.vertices[2].position;
    float centreX = (low.x + high.x) * 0.5f;
    // The rect is 100 wide and moved by 300, so its middle is at 300 + 50 = 350; the tolerance
    // leaves room for the blank space beside the letter.
    EXPECT_NEAR(centreX, 350.0f, 8.0f);
    // The middle height is 500 + 40 / 2 = 520, and the glyph must reach both above and below it.
    EXPECT_GT(high.y, 500.0f + 20.0f);
    EXPECT_LT(low.y, 500.0f + 20.0f);
}

// An outline is the glyph again in the outline's colour all round it, a little way off, under
// the glyph itself; the shadow goes under both.
TEST_F(UiMesherTest, AnOutlineRingsEachGlyphUnderTheGlyphItself) {
    const Color fill = Hex(0xfff4c2), edge = Hex(0x1d2a4a, 0.5f), shade = Hex(0x000000, 0.35f);
    UiDrawItem text = Text({0, 0, 200, 40}, "I", 40);
    text.color = fill;
    text.outlineColor = edge;
    text.shadowColor = shade;
    UiDrawList list;
    list.canvases.push_back({false, 0, {text}});
    Build(list);
    ASSERT_EQ(screen.vertices.size(), 6u * 10) << "shadow, eight edges, the glyph";
    // The copies share one glyph shape, so the distance between two bottom left corners is the
    // offset between the copies.
    auto corner = [&](int quad) { return glm::vec2(screen.vertices[quad * 6].position); };
    EXPECT_EQ(screen.vertices[0].color, shade);
    EXPECT_EQ(screen.vertices.back().color, fill) << "drawn last, on top";
    float furthest = 0;
    // Quad 0 is the shadow and quad 9 the glyph, which leaves 1 to 8 for the ring.
    for (int quad = 1; quad <= 8; ++quad) {
        EXPECT_EQ(screen.vertices[quad * 6].color, edge);
        const float off = glm::distance(corner(quad), corner(9));
        EXPECT_GT(off, 0.5f) << "quad " << quad;
        furthest = std::max(furthest, off);
    }
    // The ring reaches 0.07 of the font size, 2.8 units at size 40.
    EXPECT_NEAR(furthest, 40 * 0.07f, 0.01f);
}

TEST_F(UiMesherTest, ClipRectanglesTravelWithTheVertices) {
    UiDrawList list;
    UiDrawItem clipped = Quad({0, 0, 100, 100}, colors::white);
    clipped.clipped = true;
    clipped.clip = {10, 20, 30, 40};
    list.canvases.push_back({false, 0, {clipped, Quad({0, 0, 1, 1}, colors::white)}});
    Build(list);
    ASSERT_EQ(screen.vertices.size(), 12u);
    // The item's clip is x, y, width, height, but a vertex carries its two corners: 10 + 30 = 40
    // and 20 + 40 = 60.
    EXPECT_EQ(screen.vertices[0].clip, glm::vec4(10, 20, 40, 60));
    // An unclipped quad gets bounds so far out that they cut nothing.
    EXPECT_LT(screen.vertices[6].clip.x, -1e30f);
}

TEST_F(UiMesherTest, TextOnScreenIsClippedToItsOwnRect) {
    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "\xF0\x9F\x98\x80";  // far wider than the field
    UiDrawItem field = Text({100, 200, 300, 60}, sixteen, 38);
    field.wrap = false;
    field.clipped = true;  // a mask that also cuts off the field's right end
    field.clip = {0, 0, 250, 1000};
    UiDrawItem label = Text({-1, 0, 2, 0.5f}, "Bot", 0.5f);
    UiDrawList list;
    list.canvases.push_back({false, 0, {field}});
    list.canvases.push_back({true, 0, {label}});
    Build(list);
    ASSERT_FALSE(screen.vertices.empty());
    const float margin = 38 * 0.1f;  // room for a drop shadow and the caret
    for (const UiVertex& v : screen.vertices) {
        // The margin is 3.8, so the field's own box runs from 96.2 to 403.8 across and from 196.2
        // to 263.8 up. The mask narrows only the right side, to 250, so the result is the overlap
        // of the two.
        EXPECT_NEAR(v.clip.x, 100 - margin, 1e-3f);
        EXPECT_NEAR(v.clip.y, 200 - margin, 1e-3f);
        EXPECT_NEAR(v.clip.z, 250, 1e-3f);
        EXPECT_NEAR(v.clip.w, 260 + margin, 1e-3f);
    }
    // The line starts at its start: the first glyph inside the rect, not cut off on the left.
    EXPECT_GE(screen.vertices[0].position.x, 100.0f);
    EXPECT_LT(screen.vertices[0].position.x, 110.0f);
    // Labels over racers have no box on screen.
    ASSERT_FALSE(world.vertices.empty());
    EXPECT_LT(world.vertices[0].clip.x, -1e30f);
}

TEST_F(UiMesherTest, CanvasesGoInSortOrderAndWorldOnesApart) {
    UiDrawList list;
    list.canvases.push_back({false, 5, {Quad({0, 0, 1, 1}, Hex(0x0000ff))}});
    list.canvases.push_back({true, 0, {Text({-1, 0, 2, 0.5f}, "Bot", 0.5f)}});
    list.canvases.push_back({false, -1, {Quad({0, 0, 1, 1}, Hex(0xff0000))}});
    // This canvas shares sort order 5 with the blue one, and the checks expect blue first: equal
    // orders keep the order of the list.
    list.canvases.push_back({false, 5, {Quad({0, 0, 1, 1}, Hex(0x00ff00))}});
    Build(list);
    ASSERT_EQ(screen.vertices.size(), 18u);
    EXPECT_EQ(screen.vertices[0].color, Hex(0xff0000));
    EXPECT_EQ(screen.vertices[6].color, Hex(0x0000ff));
    EXPECT_EQ(screen.vertices[12].color, Hex(0x00ff00));
    EXPECT_EQ(world.vertices.size(), 3u * 6u);
    // The label's rect runs from -1 to 1, so 1.5 allows a little overhang while still catching
    // glyphs laid out at screen size.
    for (const UiVertex& v : world.vertices)
        EXPECT_LT(std::abs(v.position.x), 1.5f);
}

TEST_F(UiMesherTest, ACaretShowsEvenInAnEmptyField) {
    UiDrawList list;
    UiDrawItem field = Text({0, 0, 200, 40}, "", 30);
    field.caret = 0;
    // The second field is empty too but has no caret set, so the six vertices expected below are
    // the first field's caret alone.
    list.canvases.push_back({false, 0, {field, Text({0, 0, 200, 40}, "")}});
    Build(list);
    EXPECT_EQ(screen.vertices.size(), 6u);
}

TEST_F(UiMesherTest, BoldAndSizesPickTheirOwnAtlases) {
    EXPECT_EQ(FontLibrary::PointSizeFor(10), 12);
    // Sizes snap to a fixed set, but not simply to the nearest: 37.44 still goes down to 32
    // although 40 is closer, while 38 goes up to 40. Requests beyond either end take the end size,
    // as 5000 does.
    EXPECT_EQ(FontLibrary::PointSizeFor(37.44f), 32);
    EXPECT_EQ(FontLibrary::PointSizeFor(38), 40);
    EXPECT_EQ(FontLibrary::PointSizeFor(5000), 128);
    GlyphAtlas& regular = fonts.Atlas(false, 40);
    GlyphAtlas& bold = fonts.Atlas(true, 40);
    EXPECT_NE(&regular, &bold);
    // 39 snaps to 40, so both requests must give the very same atlas and not an equal copy.
    EXPECT_EQ(&regular, &fonts.Atlas(false, 39));
    const FontFile& dejaVu = set.Primary(false);
    EXPECT_GT(bold.face().LineHeight(), 0.0f);
    // Glyph takes the font's own glyph index, so the character is first looked up in the regular
    // face. A space has an index as well, but nothing to draw.
    EXPECT_TRUE(regular.Glyph(0, dejaVu.GlyphIndex(U'A')).visible);
    EXPECT_FALSE(regular.Glyph(0, dejaVu.GlyphIndex(U' ')).visible);
}

}  // namespace
