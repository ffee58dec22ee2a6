#pragma once

namespace content {

// A scene that exercises the renderer as a level would: a fogged track of 150 static boxes,
// three racers built from primitives (posed by animators, with blob shadows and name labels),
// a power line, confetti, and a screen UI of 40 quads with text. Used by the window test, the
// render benchmark and `swivel --scene RenderDemo`.
inline constexpr const char* kRenderDemoScene = "RenderDemo";
void BuildRenderDemoScene();

}  // namespace content
