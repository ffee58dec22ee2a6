#pragma once

#include <memory>

#include "platform/render/color.h"
#include "platform/render/sprite.h"

namespace engine {

// How a surface shades: its base colour (times the mesh's vertex colours and the texture), light
// it gives off regardless of the scene's light, and whether it is lit at all. A base colour with
// alpha below 1 makes it see-through (drawn after the solid surfaces, far to near).
// Materials are shared between renderers as MaterialRef and treated as fixed once shared: to
// change one, give the renderers a new material.
struct Material {
    Color baseColor = colors::white;
    Color emissive = colors::black;  // rgb added after lighting
    SpriteRef texture;
    bool unlit = false;

    bool transparent() const { return baseColor.a < 1.0f; }
};

using MaterialRef = std::shared_ptr<const Material>;

inline MaterialRef MakeMaterial(Color baseColor, bool unlit = false) {
    auto material = std::make_shared<Material>();
    material->baseColor = baseColor;
    material->unlit = unlit;
    return material;
}

}  // namespace engine
