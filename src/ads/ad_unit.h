#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace game {

// Writes a controller's debug line through the ad manager's Log, which adds the prefix.
void LogThroughAdsManager(const std::string& text);

// What the five ad-unit controllers share: the current ad, the ad-unit ids tried in list
// order, the index of the id of the current or next load, and whether a load is under way.
template <class AdT>
class AdUnit : public engine::Component {
protected:
    std::shared_ptr<AdT> AdView;

public:
    std::vector<std::string> AdUnitID;

protected:
    std::int32_t AdCount = 0;
    bool AdLoading = false;

public:
    virtual void LoadAd() = 0;

    // Read-only views of the state, for the ad manager and for tests.
    const std::shared_ptr<AdT>& adView() const { return AdView; }
    bool adLoading() const { return AdLoading; }

protected:
    void Log(const std::string& text) const { LogThroughAdsManager(text); }

    // False (with a line for the designer) when there is no id at AdCount: a controller with
    // an empty list never loads.
    bool HasUnitToLoad() const {
        if (AdCount >= 0 && AdCount < static_cast<std::int32_t>(AdUnitID.size()))
            return true;
        Log(Name() + ": no ad-unit id at index " + std::to_string(AdCount) + " of its list of " +
            std::to_string(AdUnitID.size()) + ", so nothing loads");
        return false;
    }
    const std::string& CurrentUnit() const { return AdUnitID[static_cast<std::size_t>(AdCount)]; }

    // After a failed load: loads the next id at once, or ends the pass idle with the failure
    // line. No retry is scheduled. True when the pass ended.
    bool FallThrough(const std::string& failureLine) {
        if (AdCount < static_cast<std::int32_t>(AdUnitID.size()) - 1) {
            ++AdCount;
            LoadAd();
            return false;
        }
        Log(failureLine);
        AdCount = 0;
        AdLoading = false;
        return true;
    }

    // A handler for an SDK notification that reaches `method` only while this controller
    // lives: a notification may arrive after the controller's object has gone.
    template <class C, class... Args>
    std::function<void(Args...)> Guarded(void (C::*method)(Args...)) {
        engine::Ref<C> self(&dynamic_cast<C&>(*this));
        return [self, method](Args... args) {
            if (C* controller = self.Get())
                (controller->*method)(std::forward<Args>(args)...);
        };
    }
};

}  // namespace game
