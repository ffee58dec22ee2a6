/*
 * Steps the main scene in a real window and counts, between frames, how many catalogue pictures
 * are still to be taken. One test checks the pace against the number of skins and chairs in the
 * catalogue file; the other instantiates a shop panel midway and expects the count to drop to zero
 * at once.
 */
#include <gtest/gtest.h>

#include "content/art/catalogue_art.h"
#include "content/art/tile_pictures.h"
#include "content/scenes/scenes.h"
#include "content/scenes/shop_panel.h"
#include "window/window_fixture.h"

namespace {

// The menu in a window: the shop's tile photographs wait for its first frame, then come one a
// frame, and a shop opened before they are all taken takes the rest.
class TilePicturesInAWindow : public window_testing::WindowTest {
protected:
    TilePicturesInAWindow() {
        content::RegisterScenes(*world);
        world->LoadSceneNow("MainScene");
    }
    // Asking for 0 pictures takes none, so this reads the count left without changing it.
    static size_t Waiting() { return content::DevelopRunPictures(0); }
    static size_t Entries() {
        const content::CatalogueFile& file = content::RunCatalogueArt().file();
        return file.skins.size() + file.chairs.size();
    }
};

TEST_F(TilePicturesInAWindow, TheMenusFirstFrameComesFirstThenOnePhotographAFrame) {
    ASSERT_GT(Entries(), 2u);
    Frames(1);
    EXPECT_EQ(Waiting(), Entries()) << "photographed before the menu was drawn";
    Frames(2);
    // Frame 1 takes none and frames 2 and 3 take one each, hence two fewer.
    EXPECT_EQ(Waiting(), Entries() - 2);
    Frames(static_cast<int>(Entries()));
    EXPECT_EQ(Waiting(), 0u);
    const auto& first = content::RunCatalogueArt().file().skins.front();
    EXPECT_EQ(content::RunCatalogueArt().Skin(first.name).sprite->width,
              content::TilePictures::kSize);
}

TEST_F(TilePicturesInAWindow, AShopMadeBeforeTheyAreAllTakenTakesTheRest) {
    Frames(3);
    ASSERT_GT(Waiting(), 0u);
    engine::Instantiate(content::ShopPanelTemplate());
    EXPECT_EQ(Waiting(), 0u);
    for (const auto& chair : content::RunCatalogueArt().file().chairs) {
        EXPECT_EQ(content::RunCatalogueArt().Chair(chair.name).sprite->width,
                  content::TilePictures::kSize)
            << chair.name;
    }
    Frames(2);
}

}  // namespace
