#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

// Development runs only (the "editor"): the ad manager's test component with a button for each
// of its calls, behind a small ADS button at the left edge of the screen. Each call closes the
// list again, so what it shows can be seen.
void BuildAdsTestPanel(engine::GameObject& adsRoot, engine::RectTransform& canvas);

}  // namespace content
