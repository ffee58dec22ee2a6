/*
 * Checks how the world swaps scenes and what survives a swap. A scene is a registered builder
 * function, run either at once by LoadSceneNow or at the start of the next frame after LoadScene.
 * The tests follow objects through Refs and names to see which were replaced, and try loads from
 * inside a frame or another load. The last tests make Worlds of their own to check which
 * process-wide values start afresh with each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/system/process_static.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class SceneTest : public testing_support::WorldTest {
protected:
    SceneTest() {
        world->scenes().Register("First", 0, [this] {
            ++builds;
            CreateGameObject("first-object");
        });
        world->scenes().Register("Second", 1, [] { CreateGameObject("second-object"); });
    }
    // Counts runs of the "First" builder, which tells a real reload from a request that was
    // ignored.
    int builds = 0;
};

TEST_F(SceneTest, LoadingWaitsForTheNextFrameAndReplacesUnmarkedObjects) {
    world->LoadSceneNow("First");
    GameObject& keeper = CreateGameObject("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> first = world->Find("first-object");
    ASSERT_TRUE(first);
    world->LoadScene("Second");
    // The request alone changes nothing: the old object and scene name hold until the next frame
    // begins.
    EXPECT_TRUE(first);
    EXPECT_EQ(world->activeSceneName(), "First");
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(world->Find("keeper"), nullptr);
    EXPECT_NE(world->Find("second-object"), nullptr);
    EXPECT_EQ(world->activeSceneName(), "Second");
    EXPECT_EQ(world->activeSceneIndex(), 1);
    auto scenes = world->trace().EventsNamed("scene");
    // One trace event per load that took place, the first from LoadSceneNow and the second from
    // the deferred load.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "Second");
    EXPECT_EQ(scenes[1]["index"], 1);
}

TEST_F(SceneTest, ReloadingBuildsTheSceneAfreshAndByIndex) {
    world->LoadSceneNow("First");
    world->LoadScene(0);
    Frames(1);
    EXPECT_EQ(builds, 2);
    // One object, not two: the old first-object went before the builder made a new one.
    EXPECT_EQ(world->Objects().size(), 1u);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
    world->LoadSceneNow("First");
    world->LoadScene("Nowhere");
    world->LoadScene(7);
    Frames(1);
    EXPECT_EQ(world->activeSceneName(), "First");
    EXPECT_EQ(builds, 1);
    // Each refused request, one by name and one by index, leaves one log line.
    EXPECT_EQ(world->trace().EventsNamed("log").size(), 2u);
}

// Runs a call from inside its Update, then notes that Update reached its end.
struct CallsInUpdate : Component {
    std::function<void()> call;
    // Stays false when the call throws, since the exception leaves Update before the assignment.
    bool finishedUpdate = false;
    void Update() override {
        call();
        finishedUpdate = true;
    }
};

// Loading now from inside a frame would destroy the component whose Update asked for it while
// that Update still runs.
TEST_F(SceneTest, LoadingNowOrAFrameInsideAFrameOrALoadIsRefused) {
    struct Case {
        const char* name;
        std::function<void(World&)> reentry;
    };
    const Case cases[] = {
        {"load now", [](World& w) { w.LoadSceneNow("Second"); }},
        {"frame", [](World& w) { w.Frame(testing_support::kFrameSeconds); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears away the caller made by the previous case, which is not marked to survive a
        // load.
        world->LoadSceneNow("First");
        Ref<GameObject> caller = &CreateGameObject("caller");
        auto& component = caller->AddComponent<CallsInUpdate>();
        component.call = [&] { c.reentry(*world); };
        EXPECT_THROW(Frames(1), std::logic_error);
        ASSERT_TRUE(caller);
        EXPECT_EQ(world->activeSceneName(), "First");
        // The refusal leaves the World able to run and load again.
        component.call = [] {};
        Frames(1);
        EXPECT_TRUE(component.finishedUpdate);
    }
    // Here the inner load is asked for by a scene's builder, outside any frame, and must be
    // refused as well.
    world->scenes().Register("Nested", 2, [this] { world->LoadSceneNow("Second"); });
    EXPECT_THROW(world->LoadSceneNow("Nested"), std::logic_error);
    EXPECT_EQ(world->Find("second-object"), nullptr);
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameWaitsForTheNextFrameStart) {
    world->LoadSceneNow("First");
    Ref<GameObject> caller = &CreateGameObject("caller");
    auto& component = caller->AddComponent<CallsInUpdate>();
    component.call = [&] { world->LoadScene("Second"); };
    Frames(1);
    ASSERT_TRUE(caller);
    EXPECT_TRUE(component.finishedUpdate);
    EXPECT_EQ(world->activeSceneName(), "First");
    // The swap comes before the updates of this frame, so the caller does not get to ask for the
    // scene again.
    Frames(1);
    EXPECT_FALSE(caller);
    EXPECT_EQ(world->activeSceneName(), "Second");
    EXPECT_NE(world->Find("second-object"), nullptr);
}

ProcessStatic<int> counter{3};

// These tests use plain TEST because the fixture already holds a World, and a second one cannot
// exist beside it.
TEST(ProcessStaticTest, EveryNewWorldIsAFreshAppStart) {
    {
        // The inner scope ends this World before the next one is made.
        World first;
        counter = 10;
        EXPECT_EQ(counter.get(), 10);
    }
    World second;
    EXPECT_EQ(counter.get(), 3);
}

ContentCache<int> drawnOnce;

// Content a run makes once (pictures, level files) starts afresh with each World too, unless the
// process keeps it, as the simulator does for its thousands of races.
TEST(ContentCacheTest, LivesIntoTheNextWorldOnlyWhileKept) {
    for (bool keep : {false, true}) {
        KeepContentAcrossWorlds(keep);
        {
            World first;
            drawnOnce = 7;
            counter = 10;
        }
        World second;
        // With no starting value given, a cache that starts afresh reads 0.
        EXPECT_EQ(drawnOnce.get(), keep ? 7 : 0) << "kept: " << keep;
        EXPECT_EQ(counter.get(), 3) << "game statics always start afresh";
    }
    // The setting outlives the Worlds, so it is put back for the tests that run later in this
    // process.
    KeepContentAcrossWorlds(false);
}

TEST(WorldTest, OnlyOneWorldRunsAtATime) {
    World one;
    EXPECT_THROW(World two, std::logic_error);
}

}  // namespace
