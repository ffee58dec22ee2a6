/*
 * Loads the run's content piece by piece and in one call, and checks that either way ends with a
 * complete set. LoadRunContentPiece does one step and returns true once nothing is left;
 * LoadRunContent finishes whatever remains and returns the content. A new world starts the load
 * over.
 */
#include <gtest/gtest.h>

#include "content/scenes/run_content.h"
#include "support/world_fixture.h"

namespace {

using RunContentPieces = testing_support::WorldTest;

// What a start that yields between pieces must end with: everything the one-call load makes.
void ExpectComplete(const content::RunContent& content) {
    ASSERT_TRUE(content.levels);
    EXPECT_GT(content.levels->ListLevel.size(), 1u);
    EXPECT_FALSE(content.ads.controllers.Banner.empty());
    for (const auto* clip : {&content.sounds.click, &content.sounds.win, &content.sounds.upGold,
                             &content.sounds.hazards.bumper, &content.sounds.hazards.arm}) {
        ASSERT_TRUE(*clip);
        EXPECT_GT((*clip)->frameCount(), 0u);
    }
}

TEST_F(RunContentPieces, LoadAPieceAtATimeAndThenStayLoaded) {
    // Starts at 1 because the call that returns true is counted too: false, false, true makes 3.
    int pieces = 1;
    while (!content::LoadRunContentPiece()) {
        ++pieces;
        ASSERT_LT(pieces, 20) << "the pieces never finish";
    }
    EXPECT_GT(pieces, 1) << "all of it came in one piece";
    const content::RunContent& made = content::LoadRunContent();
    ExpectComplete(made);
    EXPECT_TRUE(content::LoadRunContentPiece());
    // The same address means the later call handed back the loaded content instead of making it
    // anew.
    EXPECT_EQ(&content::LoadRunContent(), &made);
}

TEST_F(RunContentPieces, AOneCallLoadFinishesWhatThePiecesBegan) {
    ASSERT_FALSE(content::LoadRunContentPiece());
    ASSERT_FALSE(content::LoadRunContentPiece());
    ExpectComplete(content::LoadRunContent());
    EXPECT_TRUE(content::LoadRunContentPiece());
}

TEST_F(RunContentPieces, ANewWorldLoadsAgainFromTheFirstPiece) {
    ASSERT_FALSE(content::LoadRunContentPiece());
    world.reset();
    world = std::make_unique<engine::World>(engine::WorldConfig{});
    int pieces = 1;
    while (!content::LoadRunContentPiece())
        ++pieces;
    // The test above shows that two calls don't finish a load, so a fresh one takes at least
    // three.
    EXPECT_GT(pieces, 2);
    ExpectComplete(content::LoadRunContent());
}

}  // namespace
