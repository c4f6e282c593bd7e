/*
 * Draws a dark picture on the ground beneath an object, but only when the draw list has no sun
 * entry. The object's height, scale and heading and the light's direction shape it anew on each
 * submission, so nothing is kept between frames.
 */
#include "engine/render/shadows/BlobShadow.h"

#include "engine/render/passes/DrawList.h"

namespace engine {

namespace {
constexpr Color Shade{0.07f, 0.07f, 0.2f, 0.4f};
/// The picture fades out towards its edge, so it is drawn larger than the footprint.
constexpr float Overhang = 1.4f;
/// The height above the ground at which the spot is gone.
constexpr float FadeHeight = 12;
}  // namespace

void BlobShadow::Submit(DrawList& list) const {
    if (list.Sun()) return;
    const Lighting& lighting = list.GetLighting();
    const Vec3 position = Object().Position();
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float altitude = position.y - lighting.GroundHeight;
    if (std::abs(altitude) >= FadeHeight) return;

    const Vec3 sun = lighting.SunDirection;
    // The 0.3 floor keeps a low sun from throwing the spot far away. Sun (0.6, -0.8, 0), Height 2
    // and scale 1 give 0.6 / 0.8 * 0.6 = 0.45 along x.
    const Vec3 cast = Vec3(sun.x, 0, sun.z) / std::max(-sun.y, 0.3f) * (_settings.Height * scale.y * 0.3f);
    // A reach parallel to the cast grows by its full length, one at a right angle not at all. As
    // the center shifts by the same cast, the edge towards the sun stays put and the far edge
    // moves by twice the cast.
    const auto stretched = [&](const Vec3& reach) {
        return reach + cast * glm::dot(Normalized(cast), Normalized(reach));
    };
    const Vec3 side = Object().Right();
    const auto [rightAxis, aheadAxis] = LevelAxes(std::atan2(-side.z, side.x));
    const Vec3 right = stretched(rightAxis * (_settings.Size.x * scale.x * Overhang / 2));
    const Vec3 ahead = stretched(aheadAxis * (_settings.Size.y * scale.z * Overhang / 2));
    const Vec3 center = Vec3(position.x, lighting.GroundHeight + GroundClearance, position.z) + cast;
    if (!list.Sees(Bounds::Around(center, glm::abs(right) + glm::abs(ahead)))) return;

    // Fades alike above and below the ground: at altitude 6 or -6 half the alpha is left, 0.2.
    const Color shade = Shade.WithAlpha(Shade.A * (1 - std::abs(altitude) / FadeHeight));
    list.OnGround(GroundOrder::Shadows)
        .AddPicture(list.Picture("fx/shadow"), center, right, ahead, EffectColor(shade, 0));
}

}  // namespace engine
