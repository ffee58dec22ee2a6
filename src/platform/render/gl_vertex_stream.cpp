/*
 * Owns a vertex array and the buffer its attributes read from. Attributes are described once,
 * after which Bind is enough to refill the buffer and draw.
 */
#include "platform/render/gl_vertex_stream.h"

namespace engine {

GlVertexStream::GlVertexStream() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
}

GlVertexStream::~GlVertexStream() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &buffer_);
}

void GlVertexStream::Attribute(GLuint index, GLint components, std::size_t stride,
                               std::size_t offset) {
    // GL takes the offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const void* start = reinterpret_cast<const void*>(offset);
    // glVertexAttribPointer records the buffer bound at the time of the call, so binding has to
    // come first.
    Bind();
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          start);
    Unbind();
}

void GlVertexStream::Bind() const {
    glBindVertexArray(array_);
    // The array buffer binding is not part of the vertex array's state, so glBufferData needs it
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void GlVertexStream::Unbind() {
    glBindVertexArray(0);
}

}  // namespace engine
