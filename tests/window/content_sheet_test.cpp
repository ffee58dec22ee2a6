/*
 * Checks the pictures the content code makes, from a single studio photo up to the files two
 * commands write. The studio tests need a live World that may draw, and read pixels straight from
 * the sprites in memory. The command tests make no World of their own: they call the command,
 * check its return code, then load the written file back and sample it. Exact pixels are compared
 * only for the flat backdrop; elsewhere the tests use loose colour limits, so small changes in
 * shading do not break them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_icon_command.h"
#include "app/content_sheet_command.h"
#include "content/art/catalogue_art.h"
#include "content/art/content_sheet.h"
#include "content/art/photo_studio.h"
#include "content/art/tile_pictures.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/world.h"
#include "window/window_fixture.h"

namespace {
using window_testing::Picture;

// Narrows the sprite's pixel to three channels, so alpha plays no part in the comparisons.
glm::vec3 PixelOf(const engine::Sprite& sprite, int x, int y) {
    return glm::vec3(sprite.Pixel(x, y));
}

// A World that may draw but has no window: the studio opens its own offscreen surface.
class Studio : public testing::Test {
protected:
    Studio() {
        engine::WorldConfig config;
        config.headless = false;
        config.traceInMemory = true;
        world = std::make_unique<engine::World>(config);
    }
    // Ends the World at a fixed point, after the test body's locals have gone and before the
    // fixture itself is destroyed.
    void TearDown() override { world.reset(); }

    std::unique_ptr<engine::World> world;
};

TEST_F(Studio, PhotographsASubjectInTheMiddleOverTheBackdropAndClearsUp) {
    // The template holds a function that builds the box, not a box: nothing stands in the scene
    // until that function is called.
    const engine::ObjectTemplate redBox("Red box", []() -> engine::GameObject& {
        engine::GameObject& box = engine::CreateGameObject("Red box");
        auto& renderer = box.AddComponent<engine::MeshRenderer>();
        renderer.mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}));
        renderer.material = engine::MakeMaterial(engine::Hex(0xff0000));
        return box;
    });
    content::Shot shot;
    // Both ends of the backdrop get the same green, so there is no gradient and each corner can be
    // compared exactly.
    shot.backdropTop = engine::Hex(0x00ff00);
    shot.backdropBottom = engine::Hex(0x00ff00);
    shot.fill = 0.5f;
    content::PhotoStudio studio;
    const auto photo = studio.Photograph({redBox}, shot, {64, 48}, "box");
    ASSERT_EQ(photo->width, 64);
    ASSERT_EQ(photo->height, 48);
    // Red over pure green tells subject from backdrop: shading may dim the red, so 0.3 is enough,
    // but green near zero shows that no backdrop comes through the middle.
    const glm::vec3 middle = PixelOf(*photo, 32, 24);
    EXPECT_GT(middle.r, 0.3f);
    EXPECT_LT(middle.g, 0.05f);
    // The box fills half the frame: the corners show the backdrop, unlit.
    for (auto [x, y] : {std::pair{1, 1}, {62, 1}, {1, 46}, {62, 46}})
        EXPECT_EQ(PixelOf(*photo, x, y), glm::vec3(0, 1, 0)) << x << "," << y;
    // The stage is switched off at once and gone at the end of the frame.
    ASSERT_EQ(world->Find("PhotoStudio"), nullptr);
    world->Frame(1.0 / 60.0);
    for (engine::GameObject* object : world->Objects())
        EXPECT_NE(object->name, "Red box");
}

TEST_F(Studio, RenderedTilesShowEachEntryOnItsBackdrop) {
    const content::CatalogueFile file = content::CatalogueFile::Load();
    auto pictures = content::TilePictures::ForThisRun();
    // Stops here if the pictures come from another method, since the checks below would then say
    // nothing about rendered tiles.
    ASSERT_EQ(pictures->method(), content::PictureMethod::Rendered);
    const content::CatalogueArt art(file, *pictures);
    std::vector<engine::SpriteRef> made;
    for (const auto& skin : file.skins)
        made.push_back(art.Skin(skin.name).sprite);
    for (const auto& chair : file.chairs)
        made.push_back(art.Chair(chair.name).sprite);
    for (const auto& picture : made) {
        SCOPED_TRACE(picture->name);
        ASSERT_EQ(picture->width, content::TilePictures::kSize);
        // The subject stands in the middle, off the backdrop's colour at its corners.
        const glm::vec3 corner = PixelOf(*picture, 2, 2);
        const glm::vec3 middle = PixelOf(*picture, picture->width / 2, picture->height / 2);
        // The limit is a length over three channels: a difference of 0.05 in each gives about
        // 0.087 and passes, 0.04 in each gives about 0.069 and fails.
        EXPECT_GT(glm::length(middle - corner), 0.08f);
    }
    // Compares neighbours only, not every pair; the last skin is also compared with the first
    // chair. Writing the bound as i + 1 < size keeps an empty list from wrapping the unsigned
    // count below zero.
    for (size_t i = 0; i + 1 < made.size(); ++i)
        EXPECT_NE(made[i]->rgba, made[i + 1]->rgba) << made[i]->name;
}

TEST(ContentSheetCommand, WritesEverySkinOnEveryChairAtTheSheetsSize) {
    const auto file = std::filesystem::temp_directory_path() / "swivel-content-sheet-test.png";
    // A sheet left by an earlier run must not be able to satisfy the checks below.
    std::filesystem::remove(file);
    ASSERT_EQ(app::RunContentSheet(file), 0);
    const Picture sheet = Picture::Load(file);
    const content::CatalogueFile catalogue = content::CatalogueFile::Load();
    // The expected size comes from the catalogue's own counts, so adding a skin or a chair needs
    // no change here.
    const glm::ivec2 size = content::ContentSheet::SizeFor(
        static_cast<int>(catalogue.skins.size()), static_cast<int>(catalogue.chairs.size()));
    ASSERT_EQ(sheet.width, size.x);
    ASSERT_EQ(sheet.height, size.y);
    EXPECT_GT(sheet.DistinctColours(), 5000u);
    // The racers' cards are light; the page behind them is dark.
    const int last = content::ContentSheet::kCell - 4;
    // Measured back from the bottom right corner, 40 pixels in and kCell - 4 up, so the sample
    // stays in the last cell however many rows and columns there are.
    const glm::vec3 card = sheet.At(size.x - 40, size.y - last);
    const glm::vec3 page = sheet.At(4, 4);
    // Both limits are on sums of three channels, where white is 3 and black is 0.
    EXPECT_GT(card.r + card.g + card.b, 2.0f);
    EXPECT_LT(page.r + page.g + page.b, 0.8f);
    std::filesystem::remove(file);
}

TEST(ContentSheetCommand, SaysWhyWhenTheFileCannotBeWritten) {
    testing::internal::CaptureStderr();
    // On Linux /proc takes no new folders, even from root, so the write fails whoever runs the
    // test.
    EXPECT_EQ(app::RunContentSheet("/proc/swivel/sheet.png"), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot make the content sheet"), std::string::npos) << said;
    EXPECT_NE(said.find("/proc/swivel/sheet.png"), std::string::npos) << said;
}

// Each icon is square at its size, the racer in the middle on the sky, and nothing of it in
// the outer tenth that a launcher's round mask may cut.
TEST(AppIconsCommand, DrawsTheRacerOnTheSkyInsideTheMasksSafeZone) {
    const auto folder = std::filesystem::temp_directory_path() / "swivel-app-icons-test";
    // Cleared first, so that only icons from this run can be loaded.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(app::RunAppIcons(folder), 0);
    for (int size : {192, 512}) {
        SCOPED_TRACE(size);
        const Picture icon = Picture::Load(folder / ("icon-" + std::to_string(size) + ".png"));
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_GT(icon.DistinctColours(), 500u);
        // For 192 this is 19, so the samples lie 9 pixels in from each side, at 9 and 182; for 512
        // it is 51, and they lie at 25 and 486.
        const int edge = size / 10;
        for (int i = 0; i < size; i += size / 16) {
            // One point for each side in turn: top, bottom, left, right. With i going up by a
            // sixteenth of the size, 12 pixels for 192, they walk the whole ring, corners
            // included.
            for (auto [x, y] : {std::pair{i, edge / 2},
                                {i, size - 1 - edge / 2},
                                {edge / 2, i},
                                {size - 1 - edge / 2, i}}) {
                const glm::vec3 sky = icon.At(x, y);
                // Asks only that blue leads red by a margin, so the sky may change shade around
                // the ring.
                EXPECT_GT(sky.b, sky.r + 0.15f) << x << "," << y;
            }
        }
        const glm::vec3 middle = icon.At(size / 2, size / 2);
        // Compares the middle with the left of the ring at the same height, so a plain sky with no
        // racer on it fails.
        EXPECT_GT(glm::distance(middle, icon.At(edge / 2, size / 2)), 0.2f);
    }
    std::filesystem::remove_all(folder);
}

TEST(AppIconsCommand, SaysWhyWhenTheFolderCannotBeWritten) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunAppIcons("/proc/swivel"), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot make the icons"), std::string::npos) << said;
    // The message has to name the first file that could not be written, not just the folder.
    EXPECT_NE(said.find("/proc/swivel/icon-192.png"), std::string::npos) << said;
}

}  // namespace
