#pragma once

#include "engine/render/DrawCounters.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/DrawList.h"

namespace engine {

/// Draws batches of meshes, and keeps their buffers, textures and shaders on the graphics card.
class MeshPainter {
public:
    static constexpr int ShadowMapUnit = 1;

    explicit MeshPainter(DrawCounters& counters) : _counters(counters) {}

    void DrawDepth(MeshQueue& casters, const SunView& sun);
    void DrawOpaque(MeshQueue& meshes, const DrawList& list);
    /// Draws the see-through batches, the furthest first.
    void DrawBlended(MeshQueue& meshes, const DrawList& list);
    /// Frees the buffers of meshes that nobody holds any more.
    void ReleaseUnused();

private:
    struct LoadedMesh {
        explicit LoadedMesh(const MeshPtr& mesh);

        std::weak_ptr<const SharedMesh> Source;
        gl::VertexArray Layout;
        gl::Buffer Vertices;
        gl::Buffer Indices{GL_ELEMENT_ARRAY_BUFFER};
        gl::Buffer Instances;
    };

    void UseMaterial(const MeshQueue::Batch& batch, const DrawList& list);
    const gl::Texture& LoadTexture(const std::string& name);
    void Draw(const MeshQueue::Batch& batch);

    DrawCounters& _counters;
    /// An entry's weak pointer keeps the mesh's memory, so no new mesh can take its address.
    std::unordered_map<const SharedMesh*, LoadedMesh> _meshes;
    std::map<std::string, gl::Texture> _textures;
    std::map<std::vector<std::string>, gl::Program> _programs;
    std::optional<gl::Program> _depthProgram;
    /// The program whose uniforms are set for the pass being drawn.
    const gl::Program* _preparedProgram = nullptr;
};

}  // namespace engine
