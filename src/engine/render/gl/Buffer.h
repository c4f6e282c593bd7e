#pragma once

#include "engine/render/gl/Handle.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine::gl {

/// Vertices (GL_ARRAY_BUFFER) or indices (GL_ELEMENT_ARRAY_BUFFER; bind their vertex array first).
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    void Bind() const { glBindBuffer(_target, _handle.Id()); }

    template <class T>
    void Upload(const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
    }

private:
    Handle _handle{glGenBuffers, glDeleteBuffers};
    GLenum _target;
};

/// One input of a vertex shader. Bytes arrive there as 0 to 1.
struct Attribute {
    GLuint Location;
    GLint Components;
    size_t Offset;
    GLenum Type = GL_FLOAT;
};

/// Remembers which buffers feed which inputs.
class VertexArray {
public:
    void Bind() const { glBindVertexArray(_handle.Id()); }

    /// A divisor of 1 steps through the buffer once an instance, not once a vertex.
    void Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes, GLuint divisor = 0) {
        Bind();
        buffer.Bind();
        for (const Attribute& attribute : attributes) {
            glEnableVertexAttribArray(attribute.Location);
            glVertexAttribPointer(attribute.Location, attribute.Components, attribute.Type, attribute.Type != GL_FLOAT,
                                  static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.Offset));
            glVertexAttribDivisor(attribute.Location, divisor);
        }
    }

private:
    Handle _handle{glGenVertexArrays, glDeleteVertexArrays};
};

}  // namespace engine::gl
