#pragma once

#include <cstdint>

#include "game_base/engine_access.h"

namespace game {

enum class AdType : std::int32_t { Banner = 0, Interstitial = 1 };

// Shows an advertisement whenever the panel it sits on is shown (while the handler is on).
class Ads_Handler : public Component {
public:
    AdType adType = AdType::Banner;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
