#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture that a camera draws into instead of the screen, for the UI to show (RawImage). The
// renderer keeps its pixels on the GPU; a run that does not draw keeps only its size.
struct RenderTexture {
    std::string name;
    int width = 0;
    int height = 0;
};

using RenderTextureRef = std::shared_ptr<RenderTexture>;

inline RenderTextureRef MakeRenderTexture(std::string name, int width, int height) {
    return std::make_shared<RenderTexture>(RenderTexture{std::move(name), width, height});
}

}  // namespace engine
