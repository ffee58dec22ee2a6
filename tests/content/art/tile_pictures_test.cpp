/*
 * Checks the catalogue's tile pictures by measuring their pixels, since no reference images are
 * kept here. Three helpers measure how much of a picture is near a colour, how far two pictures
 * differ, and how many outlines one holds; the main test applies them to every skin and chair. The
 * other tests compare pictures painted ahead with those painted on request, follow a rendered
 * picture that can't be developed yet, and check the backdrop's two colours.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/chair_models.h"
#include "content/art/character_models.h"
#include "content/art/tile_pictures.h"
#include "content/formats/catalogue_file.h"
#include "support/world_fixture.h"

namespace {
using content::CatalogueFile;
using content::PictureMethod;
using content::TilePictures;
using engine::SpriteRef;

// Share of the picture's pixels within a small distance of a colour.
float ShareOf(const engine::Sprite& picture, engine::Color colour) {
    int near = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Alpha is dropped before comparing. A single channel may be off by 15 of 255 (0.059)
            // and still count, but not by 16 (0.063).
            if (glm::length(glm::vec3(picture.Pixel(x, y)) - glm::vec3(colour)) < 0.06f)
                ++near;
        }
    }
    return static_cast<float>(near) / static_cast<float>(picture.width * picture.height);
}

// Mean difference of two same-sized pictures, 0..255 per channel.
double Difference(const engine::Sprite& a, const engine::Sprite& b) {
    // The mean takes in alpha bytes too. Between two opaque pictures those add nothing, so an
    // average colour difference of 8 per channel comes out as 6. Both pictures need the same size,
    // as b is read at a's indices.
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i)
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

// Pixels where the brightness jumps from the one on the left: outlines of drawn shapes, which a
// backdrop alone (a smooth gradient) has none of.
int Edges(const engine::Sprite& picture) {
    // The weights add up to 1, so brightness runs from 0 to 1 and the threshold of 0.12 is a step
    // of about 31 in 255.
    auto brightness = [&](int x, int y) {
        const engine::Color c = picture.Pixel(x, y);
        return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    };
    int edges = 0;
    for (int y = 0; y < picture.height; ++y) {
        // Starts at 1 because each pixel is compared with its left neighbour. Outlines running
        // exactly level therefore add nothing to the count.
        for (int x = 1; x < picture.width; ++x) {
            if (std::abs(brightness(x, y) - brightness(x - 1, y)) > 0.12f)
                ++edges;
        }
    }
    return edges;
}

class PaintedTiles : public testing_support::WorldTest {
protected:
    const CatalogueFile file = CatalogueFile::Load();
    TilePictures pictures{PictureMethod::Painted};
};

TEST_F(PaintedTiles, AHeadlessRunPaints) {
    EXPECT_EQ(TilePictures::ForThisRun()->method(), PictureMethod::Painted);
}

TEST_F(PaintedTiles, EveryEntryGetsItsOwnOpaqueSquarePictureInItsColours) {
    // Skins and chairs share one list so that the pairwise comparison at the end also sets skins
    // against chairs. The main colour is the body's for a skin and the seat's for a chair.
    struct Made {
        std::string name;
        SpriteRef picture;
        engine::Color main;
    };
    std::vector<Made> made;
    for (const auto& skin : file.skins) {
        const auto preview = content::MakePreviewCharacter(skin.name, skin.look);
        made.push_back({skin.name, pictures.Skin(skin, preview), skin.look.body});
        EXPECT_GT(ShareOf(*made.back().picture, skin.look.skin), 0.05f) << skin.name;
    }
    for (const auto& chair : file.chairs)
        made.push_back({chair.name,
                        pictures.Chair(chair, content::MakePreviewChair(chair.name, chair.look)),
                        chair.look.seat});
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        ASSERT_NE(m.picture, nullptr);
        EXPECT_EQ(m.picture->name, m.name);
        EXPECT_EQ(m.picture->width, TilePictures::kSize);
        EXPECT_EQ(m.picture->height, TilePictures::kSize);
        // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
        for (size_t i = 3; i < m.picture->rgba.size(); i += 4)
            ASSERT_EQ(m.picture->rgba[i], 255) << "a hole in the picture";
        EXPECT_GT(Edges(*m.picture), 300) << "nothing drawn on the backdrop";
        EXPECT_GT(ShareOf(*m.picture, m.main), 0.03f) << "the entry's colour is missing";
    }
    for (size_t i = 0; i < made.size(); ++i) {
        for (size_t j = i + 1; j < made.size(); ++j) {
            EXPECT_GT(Difference(*made[i].picture, *made[j].picture), 6.0)
                << made[i].name << " looks like " << made[j].name;
        }
    }
}

// Pictures painted ahead on other threads are each entry's own, as painting them one by one
// makes them.
TEST_F(PaintedTiles, PaintingAheadGivesEachEntryTheSamePicture) {
    TilePictures ahead(PictureMethod::Painted);
    ahead.PaintAhead(file);
    // Both sides get this same template of an empty object in place of a real preview, so a
    // difference in the bytes can't come from the preview.
    const engine::ObjectTemplate none(
        "none", []() -> engine::GameObject& { return engine::CreateGameObject("none"); });
    for (const auto& skin : file.skins) {
        SCOPED_TRACE(skin.name);
        EXPECT_EQ(ahead.Skin(skin, none)->rgba, pictures.Skin(skin, none)->rgba);
    }
    for (const auto& chair : file.chairs) {
        SCOPED_TRACE(chair.name);
        EXPECT_EQ(ahead.Chair(chair, none)->rgba, pictures.Chair(chair, none)->rgba);
    }
}

// A run that draws photographs its pictures when they are developed; where nothing draws, the
// attempt says why and the pictures wait on.
TEST_F(PaintedTiles, RenderedPicturesWaitAndCannotBeDevelopedWithoutASurface) {
    TilePictures rendered(PictureMethod::Rendered);
    // Index 1 is read unchecked, so the catalogue has to hold at least two skins.
    const auto& skin = file.skins[1];
    // This reference is kept through the failed attempt, so the width check after it looks at the
    // same sprite that was handed out while waiting.
    const SpriteRef picture =
        rendered.Skin(skin, content::MakePreviewCharacter(skin.name, skin.look));
    ASSERT_EQ(picture->width, 1);
    EXPECT_EQ(picture->name, skin.name);
    EXPECT_EQ(rendered.waiting(), 1u);
    // Zero asks for no picture to be developed, so nothing throws and the one waiting is reported;
    // asking for one makes the attempt that fails.
    EXPECT_EQ(rendered.Develop(0), 1u);
    try {
        rendered.Develop(1);
        FAIL() << "photographed with nothing to draw with";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("GL surface"), std::string::npos) << error.what();
    }
    EXPECT_EQ(rendered.waiting(), 1u);
    EXPECT_EQ(picture->width, 1);
    EXPECT_EQ(pictures.Develop(5), 0u) << "painted pictures never wait";
}

TEST_F(PaintedTiles, TheBackdropIsLighterAtTheTopAndKeepsTheHue) {
    // The channels of this blue are 58, 123 and 213. Their sum stands in for lightness, and blue
    // must still exceed red at both ends, which a fade to plain white, grey or black would break.
    const content::TileBackdrop backdrop = content::TileBackdrop::For(engine::Hex(0x3a7bd5));
    EXPECT_GT(backdrop.top.r + backdrop.top.g + backdrop.top.b,
              backdrop.bottom.r + backdrop.bottom.g + backdrop.bottom.b);
    for (const engine::Color& c : {backdrop.top, backdrop.bottom})
        EXPECT_GT(c.b, c.r) << "the blue went";
}

}  // namespace
