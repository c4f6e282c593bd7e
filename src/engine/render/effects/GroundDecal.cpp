/*
 * Draws a level shape at or above ground height from flat bands of colour, whose edges are
 * softened by fading between vertex colours. Submit works everything out afresh from the settings,
 * the object's matrix and the time since the last Restart, so no geometry is kept between frames.
 * Fill, growing fill, picture and rim are added in that order to one batch.
 */
#include "engine/render/effects/GroundDecal.h"

#include "engine/core/Time.h"
#include "engine/render/passes/DrawList.h"

namespace engine {

namespace {

/// The width over which edges fade, which smooths them without multisampling.
constexpr float Feather = 0.05f;
constexpr int DiscSides = 48;
constexpr float PulseDepth = 0.3f;

/// The corners of a shape that reaches from -1 to 1, going round it.
std::span<const Vec2> CornersOf(GroundDecal::Outline shape) {
    // Both shapes are built once and outlive the call, so the returned spans stay valid.
    static const std::array<Vec2, 4> square{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    static const auto circle = [] {
        std::array<Vec2, DiscSides> corners;
        for (int i = 0; i < DiscSides; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / DiscSides;
            corners[i] = {std::cos(angle), std::sin(angle)};
        }
        return corners;
    }();
    if (shape == GroundDecal::Outline::Disc) return circle;
    return square;
}

/// Fills the room between two sizes of one shape.
struct BandPainter {
    EffectBatch& Batch;
    std::span<const Vec2> Corners;
    Vec2 Uv;
    Vec3 Center;
    Vec3 Right;
    Vec3 Ahead;

    void Paint(Vec2 inner, glm::u8vec4 innerColor, Vec2 outer, glm::u8vec4 outerColor) const {
        if (innerColor == glm::u8vec4(0) && outerColor == glm::u8vec4(0)) return;
        const auto vertex = [&](Vec2 corner, Vec2 reach, glm::u8vec4 color) {
            // A rim wider than the shape makes the inner reach negative; held at 0, the band
            // shrinks to the centre instead of turning over.
            const Vec2 point = corner * glm::max(reach, 0.0f);
            return EffectVertex{Center + Right * point.x + Ahead * point.y, Uv, color};
        };
        // Starting from the last corner closes the loop.
        Vec2 previous = Corners.back();
        for (const Vec2& corner : Corners) {
            Batch.AddQuad(vertex(previous, inner, innerColor), vertex(corner, inner, innerColor),
                          vertex(corner, outer, outerColor), vertex(previous, outer, outerColor));
            previous = corner;
        }
    }
};

}  // namespace

// The age counted from here drives pulse and spin as well as the growing fill, so all three begin
// anew.
void GroundDecal::Restart(float fillTime) {
    _settings.FillTime = fillTime;
    _startTime = Time::Now();
}

void GroundDecal::OnEnable() {
    Renderer::OnEnable();
    Restart(_settings.FillTime);
}

void GroundDecal::Submit(DrawList& list) const {
    const Mat4 matrix = Object().WorldMatrix();
    const Vec2 reach = _settings.Size / 2.0f * Vec2(glm::length(matrix[0]), glm::length(matrix[2]));
    Vec3 center(matrix[3]);
    center.y = std::max(center.y, list.GetLighting().GroundHeight + GroundClearance);
    // The diagonal, 5 for a reach of 3 by 4, is as far as any corner gets from the centre,
    // whatever the heading.
    if (!list.Sees(Bounds::Around(center, Vec3(1, 0, 1) * glm::length(reach)))) return;

    const auto age = static_cast<float>(Time::Now() - _startTime);
    const float throb = 0.5f - 0.5f * std::cos(age * _settings.PulseRate * 2 * Pi);
    const auto shade = [&](Color color) {
        // Throb starts at 0 and peaks at 1 halfway through a pulse, so opacity swings between 100%
        // and 70% of the setting.
        color.A *= 1 - PulseDepth * throb;
        return EffectColor(color, _settings.Glow);
    };
    const glm::u8vec4 fill = shade(_settings.Fill);
    const glm::u8vec4 rim = shade(_settings.Rim);
    const glm::u8vec4 clear(0);

    const float heading = std::atan2(-matrix[0].z, matrix[0].x);
    const auto [right, ahead] = LevelAxes(heading);
    const BandPainter bands{list.OnGround(GroundOrder::Decals),
                            CornersOf(_settings.Shape),
                            list.Picture("fx/solid").At(0.5f, 0.5f),
                            center,
                            right,
                            ahead};

    const Vec2 inside = reach - _settings.RimWidth;
    bands.Paint({0, 0}, fill, inside - Feather, fill);

    // A fill time of 0 counts as already full, which also avoids dividing by it.
    const float progress = _settings.FillTime > 0 ? Clamp01(age / _settings.FillTime) : 1;
    const bool isDisc = _settings.Shape == Outline::Disc;
    BandPainter growing = bands;
    // Moving the centre back keeps the back edge still: with inside.y 2 and progress 0.25 it moves
    // 1.5 and the half-length is 0.5, so the fill spans -2 to -1.
    if (!isDisc) growing.Center -= ahead * (inside.y * (1 - progress));
    const Vec2 grown = inside * Vec2(isDisc ? progress : 1, progress);
    growing.Paint({0, 0}, shade(_settings.Progress), grown - Feather, shade(_settings.Progress));
    growing.Paint(grown - Feather, shade(_settings.Progress), grown, clear);

    if (!_settings.Picture.empty()) {
        const auto [pictureRight, pictureUp] = LevelAxes(heading + glm::radians(_settings.Spin * age));
        bands.Batch.AddPicture(list.Picture(_settings.Picture), center, pictureRight * reach.x, pictureUp * reach.y,
                               rim);
    }
    if (_settings.RimWidth <= 0) return bands.Paint(reach - Feather, fill, reach, clear);
    // With reach 1 and rim 0.15, fill blends into rim from 0.80 to 0.85, the rim is solid to 1,
    // then fades out by 1.05.
    bands.Paint(inside - Feather, fill, inside, rim);
    bands.Paint(inside, rim, reach, rim);
    bands.Paint(reach, rim, reach + Feather, clear);
}

}  // namespace engine
