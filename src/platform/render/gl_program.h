#pragma once

#include <string>
#include <unordered_map>

#include <glm/glm.hpp>
#include "platform/render/gl_api.h"

namespace engine {

// A linked vertex + fragment shader pair with cached uniform locations.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when either stage or the link fails.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Location(const char* uniform);

    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, const glm::vec2& v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, const glm::vec3& v) {
        glUniform3f(Location(uniform), v.x, v.y, v.z);
    }
    void Set(const char* uniform, const glm::vec4& v) {
        glUniform4f(Location(uniform), v.x, v.y, v.z, v.w);
    }
    void Set(const char* uniform, const glm::mat3& m);
    void Set(const char* uniform, const glm::mat4& m);

private:
    std::string name_;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
