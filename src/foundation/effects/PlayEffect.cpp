/*
 * Takes an effect from the pool, tells its ParticleSystemCallback where to return it, then places
 * and starts it. Objects are reused, so each play sets pool, template, scale and pose anew.
 */
#include "foundation/effects/PlayEffect.h"

#include "foundation/effects/ParticleSystemCallback.h"

namespace foundation {
namespace {

/// Remembers the size that an effect's template gave it, since one play may scale it and the next not.
struct OwnScale : Component {
    explicit OwnScale(const Vec3& scale) : Value(scale) {}
    Vec3 Value;
};

template <class T, class... Args>
T& GetOrAdd(SceneObject& object, Args&&... args) {
    T* existing = object.Get<T>();
    return existing ? *existing : object.Add<T>(std::forward<Args>(args)...);
}

}  // namespace

ParticleSystem* PlayEffect(ISceneObjectPool& pool, const Template& effect, const Vec3& position,
                           const EffectPlacement& placement) {
    // Leaves before touching the pool, so a refused play takes no object out of it.
    if (!effect || (placement.Parent && !placement.Parent->IsActive())) return nullptr;
    auto& particles = pool.Get<ParticleSystem>(effect);
    SceneObject& object = particles.Object();
    auto& callback = GetOrAdd<ParticleSystemCallback>(object);
    callback.SetPool(pool);
    callback.SetupTemplate(effect);

    // Remembered on the object's first play, before its scale is changed: an effect of size 2
    // played at 5 goes back to 2 when a later play gives no scale.
    const Vec3 ownScale = GetOrAdd<OwnScale>(object, object.LocalScale()).Value;
    object.SetLocalScale(placement.Scale ? Vec3(*placement.Scale) : ownScale);
    object.SetPositionAndRotation(position, placement.Rotation);
    if (placement.Parent) object.SetParent(placement.Parent);
    object.SetActive(true);
    particles.Play();
    return &particles;
}

}  // namespace foundation
