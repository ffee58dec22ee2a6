/*
 * Checks what Handheld::Vibrate does in a headless world and in a desktop world with or without a
 * game controller. In both worlds each request is traced; with a controller attached, it also
 * reaches SDL's rumble call. The fixture attaches a virtual controller whose callback writes the
 * rumble strengths into a vector.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/audio/vibration_device.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

TEST(VibrationDevice, AHeadlessWorldTracesEachVibrationAndLeavesSdlAlone) {
    WorldConfig config;
    config.traceInMemory = true;
    World world(config);
    Handheld::Vibrate();
    Handheld::Vibrate();
    EXPECT_EQ(world.trace().EventsNamed("vibrate").size(), 2u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

// A desktop world with SDL's virtual game controller standing in for a real one.
class ControllerTest : public testing::Test {
protected:
    ControllerTest() {
        // Comes before the world so that virtual controllers can be attached whatever the world
        // does. SDL counts these calls, and the destructor's SDL_QuitSubSystem balances this one.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        WorldConfig config;
        config.headless = false;
        config.traceInMemory = true;
        world = std::make_unique<World>(config);
    }
    ~ControllerTest() override {
        // The world goes first, so nothing in it can still be using the controller when it is
        // detached and the subsystem is shut down.
        world.reset();
        if (pad >= 0)
            SDL_JoystickDetachVirtual(pad);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Kept out of the constructor so that a test can vibrate before a controller exists. A failed
    // assertion in here ends this function, not the calling test.
    void PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a description whose version does not match its own.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.userdata = &rumbles;
        // SDL takes a plain function pointer, so the lambda cannot capture; the vector arrives
        // through userdata instead. It must outlive the controller, which the destructor detaches
        // before the members are destroyed. Returning 0 tells SDL that the rumble worked.
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            static_cast<std::vector<std::pair<int, int>>*>(userdata)->emplace_back(low, high);
            return 0;
        };
        pad = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(pad, 0) << SDL_GetError();
    }

    std::unique_ptr<World> world;
    // Negative means that nothing is attached, and the destructor then skips detaching.
    int pad = -1;
    std::vector<std::pair<int, int>> rumbles;
};

TEST_F(ControllerTest, AControllerRumblesAtTheStandardStrength) {
    PlugIn();
    Handheld::Vibrate();
    const std::pair<int, int> standard{VibrationDevice::kStrength, VibrationDevice::kStrength};
    EXPECT_EQ(rumbles, (std::vector<std::pair<int, int>>{standard}));
    // A second request while it rumbles only renews SDL's timer, but is traced all the same.
    Handheld::Vibrate();
    EXPECT_EQ(world->trace().EventsNamed("vibrate").size(), 2u);
}

TEST_F(ControllerTest, WithoutAControllerNothingRumblesUntilOneIsPluggedIn) {
    Handheld::Vibrate();
    EXPECT_EQ(world->trace().EventsNamed("vibrate").size(), 1u);
    PlugIn();
    Handheld::Vibrate();
    // One rumble and not two: the request made without a controller is lost, not held back until
    // one appears.
    EXPECT_EQ(rumbles.size(), 1u);
}

}  // namespace
