/*
 * Compiles a vertex and a fragment shader of the same name from the assets and links them into a
 * program. Failures become exceptions that carry the driver's log, and the handles release their
 * GL objects on the way out.
 */
#include "engine/render/gl/Program.h"

#include "engine/data/Files.h"

namespace engine::gl {

namespace {

using LogReader = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

std::string ReadLog(GLuint object, LogReader read) {
    // Zero-filled, so it reads as an empty string if nothing is written; longer logs are cut off.
    std::array<char, 2048> log{};
    read(object, log.size(), nullptr, log.data());
    return log.data();
}

Handle Compile(GLenum stage, const std::string& file, const std::vector<std::string>& defines) {
    // Samplers are of low precision by default, which on a phone may be too coarse for the edges of large glyphs.
    std::string source = "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
    // The version line has to come first in GLSL, so the defines follow it and the asset must not
    // bring its own.
    for (const std::string& define : defines) source += fmt::format("#define {}\n", define);
    // Restarts the line count, so that the numbers in error messages match the asset and not the
    // text with its added head.
    source += "#line 1\n" + ReadAsset("shaders/" + file);

    // glDeleteShader takes a single name, not a count and a pointer as Handle's deleter does, so
    // the lambda adapts it.
    Handle shader(glCreateShader(stage), [](GLsizei, const GLuint* id) { glDeleteShader(*id); });
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error(
            fmt::format("The shader {} does not compile: {}", file, ReadLog(shader.Id(), glGetShaderInfoLog)));
    return shader;
}

}  // namespace

Program::Program(const std::string& name, const std::vector<std::string>& defines)
    : _handle(glCreateProgram(), [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
    // Both handles go at the end of the constructor. GL keeps attached shaders alive until the
    // program itself is deleted.
    const Handle vertex = Compile(GL_VERTEX_SHADER, name + ".vert", defines);
    const Handle fragment = Compile(GL_FRAGMENT_SHADER, name + ".frag", defines);
    glAttachShader(_handle.Id(), vertex.Id());
    glAttachShader(_handle.Id(), fragment.Id());
    glLinkProgram(_handle.Id());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_handle.Id(), GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error(
            fmt::format("The shaders {} do not link: {}", name, ReadLog(_handle.Id(), glGetProgramInfoLog)));
}

void Program::Use() const {
    glUseProgram(_handle.Id());
}

// glUniform calls act on the current program while Locate asks this one, so Use has to come first.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(Locate(uniform), value);
}
void Program::Set(const char* uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}
void Program::Set(const char* uniform, const glm::vec2& value) const {
    glUniform2fv(Locate(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, const glm::vec3& value) const {
    glUniform3fv(Locate(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, const glm::vec4& value) const {
    glUniform4fv(Locate(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, const glm::mat4& value) const {
    // No transposing, since glm stores matrices by column as GL expects.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

// Gives -1 for a name that the linked program does not use, and GL silently ignores values set
// there.
GLint Program::Locate(const char* uniform) const {
    return glGetUniformLocation(_handle.Id(), uniform);
}

void CheckShaders() {
    // Each program is deleted again at once; the first that fails throws and ends the loop.
    for (const std::string& name : ListAssets("shaders", ".vert")) const Program program(name);
}

}  // namespace engine::gl
