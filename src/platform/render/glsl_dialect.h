#pragma once

#include <string>
#include <string_view>

namespace engine {

// Our shaders are written in GLSL 3.30 core. GLSL ES 3.00 (WebGL 2) reads the same code once the
// version line is its own and fragment shaders have a default float precision, so the browser
// build rewrites the first line rather than keeping a second copy of every shader.
// Throws std::logic_error when the source does not start with "#version 330 core".
std::string ToGlslEs300(std::string_view source);

// The source as this build's GL compiles it: unchanged on the desktop, ToGlslEs300 in the browser.
std::string ForThisGl(std::string_view source);

}  // namespace engine
