#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/world.h"
#include "platform/sdk/ads_sdk.h"
#include "support/world_fixture.h"

namespace testing_support {

// How a unit answers on the simulated network, for AdsSdk::SetUnitBehaviour.
inline engine::AdUnitBehaviour Behaviour(engine::LoadOutcome load,
                                         std::optional<double> latency = std::nullopt,
                                         bool grantsReward = true) {
    engine::AdUnitBehaviour behaviour;
    behaviour.load = load;
    behaviour.latency = latency;
    behaviour.grantsReward = grantsReward;
    return behaviour;
}

// A WorldTest whose advertising network answers at once: zero delays and full-screen ads that
// close at once. Every frame first lets the network post what it has finished, so with zero
// delays a call made in one frame is answered at the start of the next.
class AdsWorldTest : public WorldTest {
protected:
    AdsWorldTest() {
        Sdk().SetInitializationDelay(0);
        Sdk().SetLoadDelay(0);
        Sdk().SetShowDuration(0.0);
    }

    engine::AdsSdk& Sdk() { return world->GetSubsystem<engine::AdsSdk>(); }

    // Frames until `done` holds, giving the network's thread real time between frames; false
    // when it never did within the bound. For the tests of real-time delays.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // The `ad` trace lines as "call format unit", or with `withUnit` false "call format".
    std::vector<std::string> Calls(bool withUnit = true) const {
        std::vector<std::string> calls;
        for (const auto& line : world->trace().EventsNamed("ad")) {
            std::string text =
                line["call"].get<std::string>() + " " + line["format"].get<std::string>();
            if (withUnit)
                text += " " + line["unit"].get<std::string>();
            calls.push_back(text);
        }
        return calls;
    }
    // The `ad_event` trace lines as "event format unit".
    std::vector<std::string> Notifications() const {
        std::vector<std::string> events;
        for (const auto& line : world->trace().EventsNamed("ad_event")) {
            events.push_back(line["event"].get<std::string>() + " " +
                             line["format"].get<std::string>() + " " +
                             line["unit"].get<std::string>());
        }
        return events;
    }
};

}  // namespace testing_support
