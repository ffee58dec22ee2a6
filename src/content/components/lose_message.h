#pragma once

#include "platform/engine.h"
#include "platform/ui/text.h"

namespace content {

// Says on the lose panel how the race was lost: a fall, or another racer first in the finish.
class LoseMessage : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void OnEnable() override;
};

}  // namespace content
