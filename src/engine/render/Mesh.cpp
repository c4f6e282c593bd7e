/*
 * Builds flat-shaded meshes out of faces and merges whole meshes into one. Both ways only append,
 * offsetting new indices by the vertices already there, so earlier indices stay valid.
 */
#include "engine/render/Mesh.h"

#include "engine/render/ColorVectors.h"

namespace engine {

void Mesh::AddFace(std::span<const Vec3> corners, const Color& color, float emission) {
    // Sums the fan's cross products, which gives the normal's direction and twice the area as its
    // length. Fewer than three corners leave it at zero, so they are dropped like any face without
    // area.
    Vec3 area(0);
    for (size_t i = 2; i < corners.size(); ++i)
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (glm::length(area) < 1e-10f) return;

    const auto first = static_cast<uint32_t>(Vertices.size());
    // Corners are not shared between faces, as each face needs its own normal.
    for (const Vec3& corner : corners)
        Vertices.push_back({.Position = corner,
                            .Normal = glm::normalize(area),
                            .Rgba = PackChannels(Rgba(color)),
                            .Emission = emission});
    // Fans out from the first corner, which is why the face must be convex: four corners give 0,
    // 1, 2 and 0, 2, 3.
    for (uint32_t i = 2; i < corners.size(); ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
}

void Mesh::AddFace(std::initializer_list<Vec3> corners, const Color& color, float emission) {
    AddFace(std::span(corners.begin(), corners.size()), color, emission);
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, const Color& tint) {
    const glm::mat3 linear(matrix);
    const bool isMirrored = glm::determinant(linear) < 0;
    // Unlike the inverse, the cofactors exist for a matrix that squashes things flat.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));

    const auto first = static_cast<uint32_t>(Vertices.size());
    for (Vertex vertex : other.Vertices) {
        vertex.Position = matrix * Vec4(vertex.Position, 1);
        const Vec3 normal = cofactors * (isMirrored ? -vertex.Normal : vertex.Normal);
        // Flattening can reduce a normal to zero, which cannot be normalised; such a vertex keeps
        // its old one.
        if (normal != Vec3(0)) vertex.Normal = glm::normalize(normal);
        // An offset is a direction, so the matrix's translation must not be added.
        vertex.BlendOffset = linear * vertex.BlendOffset;
        vertex.Rgba = PackChannels(Vec4(vertex.Rgba) / 255.0f * Rgba(tint));
        Vertices.push_back(vertex);
    }
    for (size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        // Mirroring reverses the winding, so the last two corners swap to keep the front face in
        // front.
        const uint32_t second = other.Indices[i + (isMirrored ? 2 : 1)];
        const uint32_t third = other.Indices[i + (isMirrored ? 1 : 2)];
        Indices.insert(Indices.end(), {first + other.Indices[i], first + second, first + third});
    }
}

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices) {
        bounds.Include(vertex.Position);
        // Weights from 0 to 1 move a vertex along a straight line, so its two ends bound it.
        bounds.Include(vertex.Position + vertex.BlendOffset);
    }
    return bounds;
}

}  // namespace engine
