/*
 * Gathers triangles on the CPU and draws them in the order they were added. Add extends the last
 * run while texture and clip stay the same, and Flush uploads everything at once, then issues one
 * draw call per run. The buffers are emptied at the end, so each frame starts afresh.
 */
#include "engine/canvas/draw/Batch.h"

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace engine {

Batch::Batch() {
    _layout.Attach(_vertexBuffer, sizeof(Vertex),
                   {{0, 2, offsetof(Vertex, Position)},
                    {1, 2, offsetof(Vertex, Uv)},
                    {2, 4, offsetof(Vertex, Tint), GL_UNSIGNED_BYTE},
                    {3, 2, offsetof(Vertex, Ramp)}});
}

void Batch::Add(GLuint texture, const Rect& clip, std::span<const Vertex> vertices,
                std::span<const std::uint16_t> indices) {
    if (clip.IsEmpty()) return;
    // Only the last run is compared, because joining an earlier one would change what covers what:
    // textures A, B, A make three runs.
    if (_runs.empty() || _runs.back().Texture != texture || _runs.back().Clip != clip) _runs.push_back({texture, clip});
    _runs.back().IndexCount += indices.size();
    // Indices count from the caller's own first vertex, so they are shifted before the vertices go
    // in: after 8 vertices, 0 becomes 8.
    for (const std::uint16_t index : indices) _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void Batch::Flush() {
    if (_runs.empty()) return;
    const Vec2 screenSize = Screen::Get().Size();
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const gl::Program* program : {&_program, &_plainProgram}) {
        program->Use();
        program->Set("screenSize", screenSize);
    }
    // Bound before the index buffer, whose binding is part of the vertex array's state.
    _layout.Bind();
    _vertexBuffer.Upload(_vertices);
    _indexBuffer.Upload(_indices);

    size_t first = 0;
    for (const Run& run : _runs) {
        // Both corners are rounded, not the size, so clips that share an edge still meet: 10.4 to
        // 20.6 becomes 10 to 21.
        const glm::ivec2 corner = glm::round(run.Clip.Min);
        const glm::ivec2 size = glm::ivec2(glm::round(run.Clip.Max)) - corner;
        glScissor(corner.x, corner.y, size.x, size.y);
        (run.Texture ? _program : _plainProgram).Use();
        glBindTexture(GL_TEXTURE_2D, run.Texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        first += run.IndexCount;
        World::Get<Graphics>().CountDraw(run.IndexCount / 3);
    }

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace engine
