/*
 * Holds the built catalogue against the file it comes from: every skin and chair must carry its
 * file's name, price and lock, two models that can be instantiated and a picture. The art behind
 * the entries is shared for as long as one World lives, while the flags that play changes belong
 * to each catalogue alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/art/catalogue_art.h"
#include "platform/render/animator.h"
#include "racers/player_move_animation.h"
#include "support/world_fixture.h"

namespace {
using content::CatalogueFile;

class CatalogueArtTest : public testing_support::WorldTest {
protected:
    const CatalogueFile file = CatalogueFile::Load();
};

TEST_F(CatalogueArtTest, EveryEntryOfTheFileGetsBothModelsAndAPicture) {
    const auto data = content::BuildCatalogue();
    // The loops below index both lists with one counter, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(data->ListCommonSkin.size(), file.skins.size());
    ASSERT_EQ(data->ListCommonChair.size(), file.chairs.size());
    // Generic in the file's entry, so it serves skins and chairs alike. A failed ASSERT leaves
    // only this lambda, and the loop that called it goes on.
    auto check = [](const game::CatalogueEntry& entry, const auto& fileEntry) {
        SCOPED_TRACE(fileEntry.name);
        EXPECT_EQ(entry.name, fileEntry.name);
        EXPECT_EQ(entry.priceUnlock, fileEntry.price);
        EXPECT_EQ(entry.isLock, fileEntry.locked);
        ASSERT_TRUE(entry.model);
        ASSERT_TRUE(entry.animatedModel);
        ASSERT_NE(entry.sprite, nullptr);
        EXPECT_EQ(entry.sprite->width, content::TilePictures::kSize);
        EXPECT_NO_THROW(engine::Instantiate(entry.model));
        EXPECT_NO_THROW(engine::Instantiate(entry.animatedModel));
    };
    for (size_t i = 0; i < file.skins.size(); ++i) {
        check(data->ListCommonSkin[i], file.skins[i]);
        engine::GameObject& model = engine::Instantiate(data->ListCommonSkin[i].model);
        EXPECT_NE(model.GetComponent<game::PlayerMoveAnimation>(), nullptr);
    }
    for (size_t i = 0; i < file.chairs.size(); ++i) {
        check(data->ListCommonChair[i], file.chairs[i]);
        engine::GameObject& model = engine::Instantiate(data->ListCommonChair[i].model);
        // A chair must bring no animator, inactive ones included, as the game finds a racer's
        // driver by looking through its animators.
        EXPECT_TRUE(model.GetComponentsInChildren<engine::Animator>(true).empty());
    }
    EXPECT_EQ(content::RunCatalogueArt().pictureMethod(), content::PictureMethod::Painted);
}

// The art is made once a run, but each scene gets catalogue flags of its own.
TEST_F(CatalogueArtTest, ARunMakesTheArtOnceAndHandsOutFreshCatalogues) {
    const auto first = content::BuildCatalogue();
    const auto second = content::BuildCatalogue();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->ListCommonSkin[3].sprite, second->ListCommonSkin[3].sprite);
    EXPECT_EQ(first->ListCommonChair[1].sprite, second->ListCommonChair[1].sprite);
    // Needs a skin that the file locks, or the check on the second catalogue would fail without
    // any sharing.
    first->ListCommonSkin[3].isLock = false;
    first->ListCommonSkin[3].isCurrent = true;
    EXPECT_TRUE(second->ListCommonSkin[3].isLock);
    EXPECT_FALSE(second->ListCommonSkin[3].isCurrent);

    // A new World is a new run.
    const engine::SpriteRef before = first->ListCommonSkin[3].sprite;
    // Reset comes first so that the old World is gone before the new one is built; a plain
    // assignment would build the new one while the old still lived.
    world.reset();
    world = std::make_unique<engine::World>(engine::WorldConfig{});
    EXPECT_NE(content::BuildCatalogue()->ListCommonSkin[3].sprite, before);
}

TEST_F(CatalogueArtTest, AskingForAnEntryThatIsNotThereNamesIt) {
    const content::CatalogueArt art(
        file, std::make_unique<content::TilePictures>(content::PictureMethod::Painted));
    EXPECT_EQ(art.Skin(file.skins[2].name).sprite->name, file.skins[2].name);
    // Caught by hand because EXPECT_THROW checks the type alone, and here the message must name
    // the missing chair.
    try {
        art.Chair("Beanbag");
        FAIL() << "found a chair that is not in the file";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "the catalogue has no chair named Beanbag");
    }
    // Skins and chairs are looked up apart: a chair's name finds no skin.
    EXPECT_THROW(art.Skin(file.chairs[0].name), std::out_of_range);
}

}  // namespace
