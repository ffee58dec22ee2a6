/*
 * Steps a world by one frame in a fixed order: the analytics and ads subsystems settle, the
 * recorder writes down the waiting input, the world runs, and the recorder notes the time scale it
 * left.
 */
#include "app/frames/frame_step.h"

#include "app/frames/input_recorder.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_sdk.h"

namespace app {

void StepFrame(engine::World& world, double dt) {
    if (auto* analytics = world.FindSubsystem<engine::AnalyticsSdk>())
        analytics->Settle();
    if (auto* ads = world.FindSubsystem<engine::AdsSdk>())
        ads->Settle();
    auto* recorder = world.FindSubsystem<InputRecorder>();
    if (recorder)
        recorder->BeforeFrame(dt);
    world.Frame(dt);
    if (recorder)
        recorder->AfterFrame();
}

void StepHeadlessFrame(engine::World& world) {
    StepFrame(world, kHeadlessFrameSeconds);
}

}  // namespace app
