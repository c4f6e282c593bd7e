/*
 * Builds framebuffers of three kinds and checks that they are complete before anyone draws into
 * them. Construction puts the caller's framebuffer back, whereas Bind and CopyTo leave theirs
 * changed.
 */
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

namespace {
constexpr int Samples = 4;
}

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind) : _size(size) {
    const GLuint previous = BoundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    switch (kind) {
        case Kind::Picture:
            _texture.emplace(size);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->Id(), 0);
            // 0 samples, to match the texture: attachments with different sample counts make a
            // framebuffer incomplete.
            AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
            break;
        // This kind has no texture, so GetTexture throws for it.
        case Kind::Multisampled:
            AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples);
            AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Samples);
            break;
        case Kind::Depth:
            _texture.emplace(size, GL_DEPTH_COMPONENT16);
            // Sampling then returns the result of a depth comparison, not the depth, as a shadow
            // sampler requires.
            _texture->SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture->Id(), 0);
            break;
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Comes after the status check, which looks at the bound framebuffer, and before the throw, so
    // that a failure also restores the binding.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("OpenGL cannot draw into a {} x {} target (status {:#x})", size.x, size.y, status));
}

// Works on the bound framebuffer, so the constructor's binding must still be in place.
void RenderTarget::AttachBuffer(GLenum attachment, GLenum format, int samples) {
    const Handle& buffer = _buffers.emplace_back(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Copying from a multisampled target averages its samples, for which GL requires equal
    // rectangles. Depth is not copied.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

GLuint BoundFramebuffer() {
    GLint id = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &id);
    return static_cast<GLuint>(id);
}

}  // namespace engine::gl
