#pragma once

#include <limits>

#include "engine/math/Vectors.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

/// Where a cast first met a collider. The pointer holds until the end of the frame.
struct CastHit {
    Collider* Target = nullptr;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
};

enum class Triggers { Ignore, Include };

/// Questions to the physics world, and its settings.
namespace Physics {

inline const Vec3 Gravity{0, -9.81f, 0};
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// A cast passes through the colliders that it starts inside. The direction need not be of unit length.
std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float length, LayerMask layers,
                               Triggers triggers = Triggers::Ignore);
std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float length,
                                  LayerMask layers, Triggers triggers = Triggers::Ignore);

/// Fills the start of `buffer` with the overlapped colliders, triggers too, and returns that part. When there are more
/// than it holds, the nearest are kept. The pointers hold until the end of the frame.
std::span<Collider*> OverlapSphere(const Vec3& centre, float radius, LayerMask layers, std::span<Collider*> buffer);
std::span<Collider*> OverlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, LayerMask layers,
                                std::span<Collider*> buffer);

/// Whether colliders of two layers meet, as solids or as triggers. At first all do. Set it before objects are made.
void SetLayersCollide(Layer first, Layer second, bool collide);
/// Lasts for the life of the two colliders, also while they lie in a pool.
void IgnoreCollision(Collider& first, Collider& second);

}  // namespace Physics

}  // namespace engine
