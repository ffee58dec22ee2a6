/*
 * Checks which component Manager::Instance refers to when managers are created, duplicated or
 * reloaded with their scene. The fixture registers a scene "Main" whose builder makes one manager,
 * so loading it twice creates two in turn. Weak Ref handles taken beforehand show which of them
 * survived.
 */
#include <gtest/gtest.h>

#include "game_base/singleton.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class Manager : public game::Singleton<Manager> {};
class Other : public Component {};

class SingletonTest : public testing_support::WorldTest {
protected:
    SingletonTest() {
        // Runs at each load and reads destroyOnLoad then, so a test must set the flag before it
        // loads the scene.
        world->scenes().Register("Main", 0, [this] {
            GameObject& object = CreateGameObject("manager");
            object.AddComponent<Manager>().isDestroyOnLoad = destroyOnLoad;
        });
    }
    bool destroyOnLoad = true;
};

TEST_F(SingletonTest, TheFirstRegistersAndALaterObjectDestroysItselfWhole) {
    EXPECT_FALSE(Manager::Instance);
    Manager& one = CreateGameObject("first").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.get().Get(), &one);
    GameObject& second = CreateGameObject("second");
    // Has nothing to do with the singleton, so its loss shows that the whole second object went
    // and not just the extra Manager.
    Ref<Other> bystander = second.AddComponent<Other>();
    second.AddComponent<Manager>();
    Frames(1);
    EXPECT_FALSE(bystander);
    EXPECT_EQ(Manager::Instance.get().Get(), &one);
}

TEST_F(SingletonTest, ASecondComponentOnTheRegisteredObjectChangesNothing) {
    GameObject& object = CreateGameObject("manager");
    Manager& one = object.AddComponent<Manager>();
    // Destroying the object here would take the registered manager with it, so a duplicate on the
    // same object must leave the object alone.
    object.AddComponent<Manager>();
    Frames(1);
    EXPECT_EQ(Manager::Instance.get().Get(), &one);
    EXPECT_EQ(world->Objects().size(), 1u);
}

TEST_F(SingletonTest, AReloadedSceneRegistersAFreshManager) {
    world->LoadSceneNow("Main");
    Ref<Manager> old = Manager::Instance.get();
    // Unlike LoadSceneNow, this load is carried out by the frame that follows.
    world->LoadScene("Main");
    Frames(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(Manager::Instance);
    EXPECT_FALSE(Manager::Instance.get() == old);
}

TEST_F(SingletonTest, AManagerKeptAcrossLoadsOutlivesTheReloadedCopy) {
    destroyOnLoad = false;
    world->LoadSceneNow("Main");
    Ref<Manager> kept = Manager::Instance.get();
    world->LoadScene("Main");
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Manager::Instance.get() == kept);
    // The reload built a second manager object; a count of one means that the copy is gone and the
    // kept one stayed.
    EXPECT_EQ(world->Objects().size(), 1u);
}

}  // namespace
