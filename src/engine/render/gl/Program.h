#pragma once

#include "engine/render/gl/Handle.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine::gl {

/// The shaders assets/shaders/<name>.vert and .frag, linked. The version line and default precisions are put in front.
class Program {
public:
    /// Throws with the compiler's message when a shader is missing or wrong.
    explicit Program(const std::string& name, const std::vector<std::string>& defines = {});

    void Use() const;

    // These set uniforms of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec2& value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    GLint Locate(const char* uniform) const;

    Handle _handle;
};

/// Builds every program without defines, so that a broken one stops the start instead of failing in each frame.
void CheckShaders();

}  // namespace engine::gl
