/*
 * Collects quads in groups and turns them into one index list. Vertices stay in the order they
 * were added; only the groups are sorted, so SortIndices comes after the last quad.
 */
#include "engine/render/passes/EffectBatch.h"

#include "engine/render/ColorVectors.h"

namespace engine {

glm::u8vec4 EffectColor(const Color& color, float glow) {
    const Vec4 clamped = glm::clamp(Rgba(color), 0.0f, 1.0f);
    // The colour is multiplied by its alpha, and glow then lowers only the alpha. At alpha 0.5, a
    // glow of 0 stores alpha 0.5 and a glow of 1 stores 0, which leaves what is behind at full
    // strength.
    return PackChannels(Vec4(Vec3(clamped), 1 - glow) * clamped.a);
}

void EffectBatch::BeginGroup(float key) {
    const auto next = static_cast<uint32_t>(_vertices.size());
    _groups.push_back({key, next, next});
}

void EffectBatch::AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d) {
    _vertices.insert(_vertices.end(), {a, b, c, d});
    // A group must have been begun since the last Clear, because back() on an empty vector is
    // undefined.
    _groups.back().End += 4;
}

void EffectBatch::AddPicture(const EffectAtlas::Region& picture, const Vec3& center, const Vec3& right, const Vec3& up,
                             glm::u8vec4 color) {
    AddQuad({center - right + up, picture.At(0, 0), color}, {center + right + up, picture.At(1, 0), color},
            {center + right - up, picture.At(1, 1), color}, {center - right - up, picture.At(0, 1), color});
}

void EffectBatch::Clear() {
    _vertices.clear();
    _groups.clear();
}

const std::vector<uint32_t>& EffectBatch::SortIndices() {
    // Groups with equal keys keep the order in which they were begun, as First grows with each
    // group that has quads.
    std::ranges::sort(_groups, {}, [](const Group& group) { return std::pair(group.Key, group.First); });
    _indices.clear();
    for (const Group& group : _groups)
        for (uint32_t i = group.First; i < group.End; i += 4)
            _indices.insert(_indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    return _indices;
}

}  // namespace engine
