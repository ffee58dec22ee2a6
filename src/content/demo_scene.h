#pragma once

namespace content {

// A small scene that exercises the engine: a spinning object, a timed routine that counts and
// saves, and a delayed call. The headless runner plays it when asked for the demo.
inline constexpr const char* kDemoScene = "Demo";
void BuildDemoScene();

}  // namespace content
