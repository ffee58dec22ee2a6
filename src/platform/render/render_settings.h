#pragma once

#include "platform/render/color.h"

namespace engine {

// The scene-wide look: linear fog by distance from the camera and the ambient light. Each World
// starts from the defaults below.
namespace RenderSettings {

bool fog();
void SetFog(bool on);
Color fogColor();
void SetFogColor(Color color);
// Distances from the camera where fog begins and where it hides everything.
float fogStart();
float fogEnd();
// Throws std::invalid_argument unless 0 <= start < end.
void SetFogRange(float start, float end);
Color ambientColor();
void SetAmbientColor(Color color);

}  // namespace RenderSettings

}  // namespace engine
