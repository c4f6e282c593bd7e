#pragma once

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    glm::u8vec4 Rgba{255};
    Vec2 Uv;
    /// 0 is lit by the scene, 1 shows its own colour whatever the light.
    float Emission = 0;
    /// Where the vertex moves, from Position, at the full weight of the blend shape.
    Vec3 BlendOffset;
};

/// Vertex-coloured triangles. A front face runs clockwise, so that cross(b - a, c - a) points out of it.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    /// Adds a flat convex face of three or more corners. One without area is left out.
    void AddFace(std::span<const Vec3> corners, const Color& color, float emission = 0);
    void AddFace(std::initializer_list<Vec3> corners, const Color& color, float emission = 0);
    /// Adds a moved and tinted copy of another mesh. The matrix may mirror.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1), const Color& tint = {1, 1, 1, 1});

    size_t TriangleCount() const { return Indices.size() / 3; }
    /// The box around the vertices, at any weight of the blend shape.
    Bounds ComputeBounds() const;
};

/// A finished mesh. Renderers that share one are drawn in a single call.
class SharedMesh {
public:
    explicit SharedMesh(Mesh mesh) : _data(std::move(mesh)), _bounds(_data.ComputeBounds()) {
        _data.Vertices.shrink_to_fit();
        _data.Indices.shrink_to_fit();
    }

    const Mesh& Data() const { return _data; }
    const Bounds& LocalBounds() const { return _bounds; }

private:
    Mesh _data;
    Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const SharedMesh>;

inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const SharedMesh>(std::move(mesh));
}

}  // namespace engine
