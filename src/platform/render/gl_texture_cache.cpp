/*
 * Turns sprites into GL textures on request, skipping the upload while a sprite's version is
 * unchanged. Entries are keyed by address but hold a weak pointer, so the cache keeps no sprite
 * alive, and entries of dead sprites stay until Sweep runs. The GL context must still be current
 * when the destructor deletes the textures.
 */
#include "platform/render/gl_texture_cache.h"

#include <stdexcept>

namespace engine {

namespace {
GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}
}  // namespace

GlTextureCache::GlTextureCache() {
    white_ = NewTexture();
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_)
        glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const SpriteRef& sprite) {
    if (!sprite)
        return white_;
    Entry& entry = entries_[sprite.get()];
    // Compares ownership, not addresses: a new sprite allocated where a dead one lived has the
    // same key but a different owner, so it is uploaded afresh.
    bool same = !entry.sprite.owner_before(sprite) && !sprite.owner_before(entry.sprite);
    if (same && entry.version == sprite->version && entry.texture)
        return entry.texture;
    const size_t expected = static_cast<size_t>(sprite->width) * sprite->height * 4;
    if (sprite->width <= 0 || sprite->height <= 0 || sprite->rgba.size() != expected) {
        throw std::logic_error("sprite " + sprite->name + " has " +
                               std::to_string(sprite->rgba.size()) + " bytes for " +
                               std::to_string(sprite->width) + "x" +
                               std::to_string(sprite->height) + " pixels");
    }
    if (!entry.texture)
        entry.texture = NewTexture();
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sprite->rgba.data());
    // Recorded only after the size check and upload, so a sprite that throws is checked again on
    // the next call.
    entry.sprite = sprite;
    entry.version = sprite->version;
    return entry.texture;
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
