/*
 * Adapts desktop shader source to the GL of the current build by swapping its version line for the
 * ES preamble.
 */
#include "platform/render/glsl_dialect.h"

#include <stdexcept>

namespace engine {

namespace {
// The newline is part of the match, so trailing text or a carriage return after "core" is
// rejected.
constexpr std::string_view kDesktopVersion = "#version 330 core\n";
// Both stages declare the same precisions, so uniforms they share link.
constexpr std::string_view kEsPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}  // namespace

std::string ToGlslEs300(std::string_view source) {
    if (!source.starts_with(kDesktopVersion)) {
        throw std::logic_error("a shader must start with \"#version 330 core\", not \"" +
                               std::string(source.substr(0, source.find('\n'))) + "\"");
    }
    // One line becomes three, so line numbers in the browser's shader errors are two higher than
    // in the source.
    return std::string(kEsPreamble) + std::string(source.substr(kDesktopVersion.size()));
}

std::string ForThisGl(std::string_view source) {
#ifdef __EMSCRIPTEN__
    return ToGlslEs300(source);
#else
    return std::string(source);
#endif
}

}  // namespace engine
