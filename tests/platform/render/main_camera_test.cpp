/*
 * Checks which camera counts as main while cameras are disabled, deactivated and destroyed:
 * creation order decides among those that qualify.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class MainCameraTest : public testing_support::WorldTest {
protected:
    Camera& Add(const char* name, bool tagged) {
        GameObject& object = CreateGameObject(name);
        if (tagged)
            object.tag = "MainCamera";
        return object.AddComponent<Camera>();
    }
};

TEST_F(MainCameraTest, TheFirstEnabledTaggedCameraOnAnActiveObjectIsMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Add("untagged", false);
    Camera& first = Add("first", true);
    Camera& second = Add("second", true);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    // Disabling the component passes the role on; below, deactivating the whole object does the
    // same.
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again later, the first-made camera still comes first.
    second.gameObject().SetActive(true);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    Destroy(first.gameObject());
    // A frame runs after Destroy before the next lookup. The reference first must not be used from
    // here on.
    Frames(1);
    EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
