#pragma once

#include "platform/object/component.h"

namespace engine {

// A soft dark disc on the ground under its object: cheap contact shadows for racers. The disc
// shrinks and fades as the object rises, and is gone at `fadeHeight` above the ground.
class BlobShadow final : public Component {
public:
    float radius = 0.6f;
    float opacity = 0.45f;
    float groundHeight = 0.0f;
    float fadeHeight = 3.0f;

    // The disc as drawn now: its radius and opacity (0 when the object is too high or below the
    // ground).
    float CurrentRadius() const;
    float CurrentOpacity() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float HeightFraction() const;
};

}  // namespace engine
