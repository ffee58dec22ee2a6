#pragma once

#include <cstddef>

#include "platform/render/gl_api.h"

namespace engine {

// A vertex array over one buffer of interleaved float vertices, refilled each frame: the
// effects and the interface stream their quads through one each.
class GlVertexStream {
public:
    GlVertexStream();
    ~GlVertexStream();
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;

    // Float attribute `index` with `components` values at `offset` in each `stride`-byte vertex.
    void Attribute(GLuint index, GLint components, std::size_t stride, std::size_t offset);
    // Binds the array and its buffer for drawing or filling.
    void Bind() const;
    static void Unbind();

private:
    GLuint array_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace engine
