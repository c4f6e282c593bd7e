/*
 * Flattens a mesh along the sunlight into ground faces that do not overlap, so that a see-through
 * shade never darkens a spot twice. CastOutlines splits the caster into connected primitives and
 * makes one convex outline of each, and BakeShadow cuts the earlier outlines out of every later
 * one. Both Submit methods draw nothing when the list has a sun view. StillShadow bakes when it is
 * first in view, then reuses the result and applies only position and scale.
 */
#include "engine/render/shadows/BakedShadow.h"

#include "engine/render/passes/DrawList.h"

#include <map>
#include <numeric>
#include <ranges>

namespace engine {

namespace {

constexpr Color Shade{0.14f, 0.08f, 0.3f, 0.27f};
constexpr float Height = 0.055f;
/// Pieces smaller than this, in square metres, are not worth their triangles.
constexpr float MinArea = 0.01f;

/// Convex, with its inside to the left of every edge.
using Outline = std::vector<Vec2>;

// Twice the signed area of the triangle, positive when the point lies to the left. From (0, 0) to
// (1, 0), the point (0, 2) gives 2.
float Leftness(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Adds up a fan of triangles from the first corner. Fewer than three corners give 0, so callers
// can drop emptied outlines by their area.
float Area(const Outline& outline) {
    float doubled = 0;
    for (size_t i = 2; i < outline.size(); ++i) doubled += Leftness(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

// Walks the sorted points once forwards for one side of the hull and once backwards for the other.
// A corner that turns right or runs almost straight on is removed. Points all on one line give no
// usable area.
Outline ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int half = 0; half < 2; ++half) {
        const size_t first = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= first + 2 && Leftness(hull.end()[-2], hull.back(), point) <= 1e-4f) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each half is the first of the other. There must be at least one point,
        // which holds for every primitive that CastOutlines collects.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline KeepLeftOf(const Outline& outline, Vec2 from, Vec2 to) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i], next = outline[(i + 1) % outline.size()];
        const float here = Leftness(from, to, corner), there = Leftness(from, to, next);
        if (here >= 0) kept.push_back(corner);
        // The edge crosses the line, so the crossing point is added: with 3 here and -1 there, it
        // lies 3 / 4 of the way along. A corner exactly on the line gives 0 and is not added
        // twice.
        if (here * there < 0) kept.push_back(glm::mix(corner, next, here / (here - there)));
    }
    return kept;
}

// Two convex outlines share no area exactly when an edge of one has the other wholly on its outer
// side, so the test must be made both ways. Merely touching counts as outside.
bool HasEdgeThatExcludes(const Outline& outline, const Outline& other) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (std::ranges::none_of(other, [&](Vec2 point) { return Leftness(from, to, point) > 0; })) return true;
    }
    return false;
}

/// Cuts the hole out of the pieces, which stay convex.
void Subtract(std::vector<Outline>& pieces, const Outline& hole) {
    // The list is emptied first, so that new pieces are not added to the one being walked.
    for (Outline& piece : std::exchange(pieces, {})) {
        if (HasEdgeThatExcludes(hole, piece) || HasEdgeThatExcludes(piece, hole)) {
            pieces.push_back(std::move(piece));
            continue;
        }
        // Each edge of the hole splits off what lies outside it, and only the rest meets the next
        // edge, so the pieces cannot overlap. A 2 by 2 hole in the middle of a 4 by 4 square
        // leaves areas of 4, 3, 3 and 2. What remains at the end is inside the hole and is
        // dropped.
        for (size_t i = 0; i < hole.size(); ++i) {
            const Vec2 from = hole[i], to = hole[(i + 1) % hole.size()];
            // With its ends swapped, the edge keeps the outer side.
            if (Outline outside = KeepLeftOf(piece, to, from); Area(outside) > MinArea)
                pieces.push_back(std::move(outside));
            piece = KeepLeftOf(piece, from, to);
        }
    }
}

/// Models are made of primitives that are convex or nearly so: the outline of each one's shadow, the largest first.
std::vector<Outline> CastOutlines(const Mesh& caster, const Vec3& sun) {
    std::vector<uint32_t> links(caster.Vertices.size());
    std::iota(links.begin(), links.end(), 0);
    // Follows the links to the vertex that stands for the whole primitive, and shortens the path
    // on the way so that later searches are quicker.
    const auto rootOf = [&](uint32_t vertex) {
        while (links[vertex] != vertex) vertex = links[vertex] = links[links[vertex]];
        return vertex;
    };
    std::map<std::tuple<float, float, float>, uint32_t> firstAtPlace;
    for (uint32_t i = 0; i < links.size(); ++i) {
        const Vec3& place = caster.Vertices[i].Position;
        // Vertices at exactly the same place are joined, or faces that keep their own copies of a
        // corner would count as separate primitives.
        links[i] = firstAtPlace.try_emplace({place.x, place.y, place.z}, i).first->second;
    }
    // Joins each corner to the first of its triangle: index 7 goes with 7 - 7 % 3 = 6.
    for (size_t i = 0; i < caster.Indices.size(); ++i)
        links[rootOf(caster.Indices[i])] = rootOf(caster.Indices[i - i % 3]);

    std::map<uint32_t, std::vector<Vec2>> primitives;
    for (const auto& [place, vertex] : firstAtPlace) {
        const auto [x, y, z] = place;
        // Slides the point along the light to the ground: with the sun at (1, -2, 0), a point 4 up
        // moves 2 along x. What is below the ground counts as lying on it. The sun's y must not be
        // 0.
        primitives[rootOf(vertex)].push_back(Vec2(x, z) - Vec2(sun.x, sun.z) * std::max(y, 0.f) / sun.y);
    }
    std::vector<Outline> outlines;
    for (auto& [root, points] : primitives) {
        if (Outline hull = ConvexHull(std::move(points)); Area(hull) > MinArea) outlines.push_back(std::move(hull));
    }
    std::ranges::sort(outlines, std::greater(), Area);
    return outlines;
}

}  // namespace

Mesh BakeShadow(const Mesh& caster, const Lighting& lighting) {
    const std::vector<Outline> outlines = CastOutlines(caster, lighting.SunDirection);
    Mesh shadow;
    for (size_t i = 0; i < outlines.size(); ++i) {
        std::vector<Outline> pieces{outlines[i]};
        // The largest outlines come first, so small ones inside them are used up early and end the
        // loop.
        for (size_t earlier = 0; earlier < i && !pieces.empty(); ++earlier) Subtract(pieces, outlines[earlier]);
        for (const Outline& piece : pieces) {
            std::vector<Vec3> corners;
            // Seen from above, with x to the right and z ahead, the reversed corners run
            // clockwise, as MeshPainter expects of front faces.
            for (const Vec2& corner : piece | std::views::reverse) corners.emplace_back(corner.x, Height, corner.y);
            shadow.AddFace(corners, Shade);
        }
    }
    return shadow;
}

void BakedShadow::Submit(DrawList& list) const {
    if (!list.Sun()) MeshRenderer::Submit(list);
}

void StillShadow::Submit(DrawList& list) const {
    if (list.Sun()) return;
    const Vec3 origin(Object().Position().x, GroundClearance, Object().Position().z);
    // A height scale of 0 removes the height baked into the mesh, so the shadow lies exactly at
    // GroundClearance.
    const Vec3 scale(Object().WorldScale().x, 0, Object().WorldScale().z);
    const Vec3 sun = list.GetLighting().SunDirection;
    // The caster's diagonal, stretched by the slant of the light, bounds the shadow's length: a
    // diagonal of 4 under a sun of (3, -4, 0) gives 4 * 5 / 4 = 5.
    const float reach = glm::length(_caster->LocalBounds().Size()) * glm::length(sun) / std::abs(sun.y);
    if (!list.Sees(Bounds::Around(origin, scale * reach))) return;

    // The rotation and light of this moment are baked in for as long as _shadow is held.
    if (!_shadow) {
        Mesh turned;
        turned.Append(_caster->Data(), glm::mat4_cast(Object().Rotation()));
        _shadow = BakeShadow(turned, list.GetLighting());
    }
    const Mesh& mesh = *_shadow;
    // All corners use the middle of the plain picture, so the shade is even.
    const Vec2 solid = list.Picture("fx/solid").At(0.5f, 0.5f);
    const glm::u8vec4 color = EffectColor(Shade, 0);
    const auto corner = [&](size_t index) {
        return EffectVertex{origin + mesh.Vertices[mesh.Indices[index]].Position * scale, solid, color};
    };
    EffectBatch& batch = list.OnGround(GroundOrder::Shadows);
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        // Each face is a fan, so two triangles in a row with the same first corner make a quad.
        const size_t first = i;
        if (i + 3 < mesh.Indices.size() && mesh.Indices[i + 3] == mesh.Indices[i]) i += 3;
        // After a pair, i + 2 is the last corner of the second triangle. For a lone triangle it
        // repeats the third corner, and half of the quad has no area.
        batch.AddQuad(corner(first), corner(first + 1), corner(first + 2), corner(i + 2));
    }
}

}  // namespace engine
