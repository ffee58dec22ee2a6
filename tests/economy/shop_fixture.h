#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/skin_mn.h"
#include "economy/skin_select_mn.h"
#include "economy/user_data.h"
#include "support/game_harness.h"

namespace testing_support {

// The main scene with the shop opened from the menu's cart button.
class ShopTest : public GameHarness {
protected:
    void OpenShop(const std::map<std::string, int>& stored = {}) {
        savedBefore_ = Frame();
        StartMainScene(stored);
        Frames(1);
        Tap("ShopButton");
        Seconds(0.5);  // grown in, so its buttons are where they end up
        ASSERT_TRUE(game::SkinSelectMN::Instance) << "the cart button made no shop";
    }
    void CloseShop() {
        Tap("HomeButton");
        Frames(1);
    }

    game::SkinSelectMN& Shop() { return *game::SkinSelectMN::Instance.get(); }
    game::SkinMN& Catalogue() { return *game::SkinMN::Instance.get(); }
    game::Skin& SkinEntry(int i) {
        return Catalogue().Data->ListCommonSkin.at(static_cast<size_t>(i));
    }
    game::Chairs& ChairEntry(int i) {
        return Catalogue().Data->ListCommonChair.at(static_cast<size_t>(i));
    }
    int Gold() { return game::UserData::Instance->gold; }

    // Writes of one store key since the save the test began with, in order.
    std::vector<std::string> WritesOf(const std::string& key) const {
        return StoreWrites(key, savedBefore_ + 1);
    }
    // The keys written since the save the test began with, in order.
    std::vector<std::string> KeysWritten() const {
        std::vector<std::string> keys;
        for (const auto& e : StoreWriteEvents(savedBefore_ + 1))
            keys.push_back(e["key"]);
        return keys;
    }
    // When the named object went on or off, in game seconds.
    std::vector<double> Switched(const std::string& name, bool on) const {
        std::vector<double> times;
        for (const auto& e : world->trace().EventsNamed("active")) {
            if (e["name"] == name && e["on"] == on)
                times.push_back(e["t"]);
        }
        return times;
    }
    double LastSoundAt(const std::string& clip) const {
        double at = -1;
        for (const auto& e : world->trace().EventsNamed("sound")) {
            if (e["clip"] == clip)
                at = e["t"];
        }
        return at;
    }

private:
    std::uint64_t savedBefore_ = 0;
};

}  // namespace testing_support
