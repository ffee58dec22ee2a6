#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/gl_api.h"

#include "platform/render/sprite.h"

namespace engine {

// GPU copies of sprites: uploaded on first use and again when `version` changes; dropped once
// the sprite itself is gone. A null sprite binds a 1x1 white texture.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint Get(const SpriteRef& sprite);
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        std::uint64_t version = 0;
        GLuint texture = 0;
    };

    std::unordered_map<const Sprite*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine
