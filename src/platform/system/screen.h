#pragma once

namespace engine {

// The drawable size in pixels. The window updates it; headless runs keep the portrait reference.
namespace Screen {
inline constexpr int kReferenceWidth = 720;
inline constexpr int kReferenceHeight = 1280;

int width();
int height();
void SetSize(int width, int height);
}  // namespace Screen

}  // namespace engine
