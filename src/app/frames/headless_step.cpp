/*
 * Sets the delays of the analytics and ads subsystems to zero and has the ads keep time by frames.
 */
#include "app/frames/headless_step.h"

#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_sdk.h"

namespace app {

void PaceSdksByFrames(engine::World& world) {
    world.GetSubsystem<engine::AnalyticsSdk>().SetCheckDelay(0);
    auto& ads = world.GetSubsystem<engine::AdsSdk>();
    ads.SetInitializationDelay(0);
    ads.SetLoadDelay(0);
    ads.KeepTimeByFrames();
}

}  // namespace app
