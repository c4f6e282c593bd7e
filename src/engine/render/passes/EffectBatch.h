#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/passes/EffectAtlas.h"

namespace engine {

struct EffectVertex {
    Vec3 Position;
    Vec2 Uv;
    glm::u8vec4 Rgba;
};

/// A colour as effect vertices hold it. With a glow of 0 it covers what is behind it, with 1 it only adds light.
glm::u8vec4 EffectColor(const Color& color, float glow);

/// See-through quads from the effect atlas, gathered in groups that are drawn in the order of their keys.
class EffectBatch {
public:
    /// The quads that follow are drawn over those with a lower key.
    void BeginGroup(float key);
    /// The corners go round the quad.
    void AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d);
    /// A whole picture; `right` and `up` reach from its centre to its edges.
    void AddPicture(const EffectAtlas::Region& picture, const Vec3& center, const Vec3& right, const Vec3& up,
                    glm::u8vec4 color);
    void Clear();

    const std::vector<EffectVertex>& Vertices() const { return _vertices; }
    /// The triangles of all quads, in drawing order.
    const std::vector<uint32_t>& SortIndices();

private:
    struct Group {
        float Key;
        uint32_t First;
        uint32_t End;
    };

    std::vector<EffectVertex> _vertices;
    std::vector<Group> _groups;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
