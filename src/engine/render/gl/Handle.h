#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Owns the name of one GL object. Everything in this folder needs a current context for as long as it lives.
class Handle {
public:
    using Deleter = void (*)(GLsizei, const GLuint*);

    Handle(GLuint id, Deleter deleter) : _id(id), _deleter(deleter) {}
    Handle(void (*generate)(GLsizei, GLuint*), Deleter deleter) : _deleter(deleter) { generate(1, &_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)), _deleter(other._deleter) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(_id, other._id);
        std::swap(_deleter, other._deleter);
        return *this;
    }
    ~Handle() {
        if (_id) _deleter(1, &_id);
    }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
    Deleter _deleter;
};

}  // namespace engine::gl
