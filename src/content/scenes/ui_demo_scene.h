#pragma once

namespace content {

// A screen of every UI control laid out on the portrait reference screen: a button, a toggle, a
// name field, a slider and a scrolling list of a dozen rows. A status label says what the last
// control did, so a script can tap "DemoButton", "DemoToggle", "DemoInput", "DemoSlider" or
// "Row01".."Row12" and read "DemoStatus".
inline constexpr const char* kUiDemoScene = "UiDemo";
inline constexpr int kUiDemoBuildIndex = 101;
void BuildUiDemoScene();

}  // namespace content
