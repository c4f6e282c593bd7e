/*
 * Stands two camera-facing pictures, a flame and a smaller core, on each point of another object's
 * trail. It keeps no flames of its own: positions and ages are read from the TrailRenderer in each
 * Submit, so a flame is gone once its point is dropped.
 */
#include "engine/render/effects/TrailFlames.h"

#include "engine/core/Time.h"
#include "engine/render/passes/DrawList.h"

namespace engine {
namespace {

constexpr float FlickerSpeed = 17;
constexpr float FlickerDepth = 0.2f;
constexpr float Sway = 0.14f;
constexpr float WidthShare = 0.8f;
constexpr float CoreShare = 0.52f;

}  // namespace

void TrailFlames::Submit(DrawList& list) const {
    const TrailRenderer& trail = *_settings.Trail;
    const View& view = list.GetView();
    const EffectAtlas::Region& picture = list.Picture("fx/flame");
    for (int i = 0; i < trail.PointCount(); ++i) {
        const Vec3 foot = trail.PointAt(i);
        const float life = trail.LifeAt(i);
        // Each takes its rhythm from its place, so that neighbours never flicker together.
        const float phase = Time::SinceLevelLoad() * FlickerSpeed + foot.x * 7.3f + foot.z * 4.1f;
        const float height =
            _settings.Height * _settings.HeightOverLife.At(life) * (1 + FlickerDepth * std::sin(phase));
        // Half the height, since the picture is placed by its centre: foot + up puts the bottom
        // edge on the foot, and the sway leans only the top.
        const Vec3 up = (view.Up + view.Right * (Sway * std::sin(phase * 0.6f))) * (height / 2);
        const Vec3 right = view.Right * (height * WidthShare / 2);
        EffectBatch& batch = list.InAir(foot);
        batch.AddPicture(picture, foot + up, right, up, EffectColor(_settings.ColorOverLife.At(life), 0));
        // The core's centre lies at 0.62 of up and it reaches 0.52 each way, so it spans 0.10 to
        // 1.14 where the flame spans 0 to 2.
        batch.AddPicture(picture, foot + up * (CoreShare + 0.1f), right * CoreShare, up * CoreShare,
                         EffectColor(_settings.Core, 0));
    }
}

}  // namespace engine
