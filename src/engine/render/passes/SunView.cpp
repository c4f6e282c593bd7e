#include "engine/render/passes/SunView.h"

#include "engine/render/Bounds.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

/// How far shadows reach for a camera that sees the horizon, in camera heights.
constexpr float ReachPerHeight = 3;
constexpr float MinReach = 12;
/// How far towards the sun a caster may be from the ground it shades.
constexpr float CasterRange = 40;

/// The corners of the part of the view that lies above the ground and within the shadows' reach.
std::vector<Vec3> ShadowedCorners(const View& view, float groundHeight) {
    const Mat4 toWorld = glm::inverse(view.ViewProjection);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    const float reach = std::max(MinReach, (view.Position.y - groundHeight) * ReachPerHeight);

    std::vector<Vec3> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = unproject(corner, -1);
        const Vec3 direction = glm::normalize(unproject(corner, 0.9f) - start);
        const float toGround = direction.y < 0 ? (groundHeight - start.y) / direction.y : reach;
        const float length = toGround > 0 ? std::min(toGround, reach) : reach;
        corners.push_back(start + direction * length);
        corners.push_back(start + direction * length * 0.5f);
    }
    return corners;
}

}  // namespace

SunView::SunView(const View& view, const Lighting& lighting) {
    const Vec3 direction = glm::normalize(lighting.SunDirection);
    const Mat4 toSun = glm::lookAt(Vec3(0), direction, std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    Bounds seen;
    for (const Vec3& corner : ShadowedCorners(view, lighting.GroundHeight)) seen.Include(toSun * Vec4(corner, 1));

    // The size changes in steps and the centre by whole texels, or the shadows' edges would crawl as the camera moves.
    const Vec3 extents = seen.Extents();
    const float radius = std::ceil(std::max(extents.x, extents.y) / 4 + 0.5f) * 4;
    TexelSize = 2 * radius / MapSize;
    const Vec3 center = glm::round(seen.Center() / TexelSize) * TexelSize;
    ViewProjection = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                seen.Min.z - CasterRange, seen.Max.z + radius / 2) *
                     toSun;
}

}  // namespace engine
