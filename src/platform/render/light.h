#pragma once

#include "platform/object/component.h"
#include "platform/render/color.h"

namespace engine {

// A directional light: it shines along its object's forward axis. The first enabled one lights
// the scene; with none, only the ambient colour does.
class Light final : public Component {
public:
    Color color = colors::white;
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
