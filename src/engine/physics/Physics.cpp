/*
 * Answers casts and overlap queries from the PhysicsWorld's current space. A search by bounds and
 * layers yields candidate proxies, and an exact test, FindContacts or Sweep, decides on each.
 * Overlaps collect every match before cutting the list to the caller's buffer, while casts narrow
 * their reach with each hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine::Physics {
namespace {

using physics::PhysicsWorld;
using physics::Proxy;
using physics::Shape;

constexpr float LongestCast = 500;
/// A long cast is searched piece by piece, so that it meets only the cells along its way.
constexpr float CastPiece = 10;

std::span<Collider*> Overlap(const Shape& volume, LayerMask layers, std::span<Collider*> buffer) {
    // Static to reuse its memory between calls, so two calls must not run at the same time.
    static std::vector<const Proxy*> found;
    found.clear();
    physics::ContactPoints points;
    World::Get<PhysicsWorld>().CurrentSpace().Search(volume.Enclose(), layers.Bits(), [&](const Proxy& proxy) {
        // A margin of 0 leaves out shapes that are merely close.
        if (FindContacts(volume, proxy.Volume, 0, points)) found.push_back(&proxy);
    });

    if (found.size() > buffer.size()) {
        const auto nearness = [&](const Proxy* proxy) { return SqrLength(proxy->Volume.Centre - volume.Centre); };
        // Moves the nearest to the front without sorting them. With 5 found and room for 3, the 2
        // whose centres are farthest are dropped, and the rest come in no set order.
        std::ranges::nth_element(found, found.begin() + std::ssize(buffer), {}, nearness);
        found.resize(buffer.size());
    }
    std::ranges::transform(found, buffer.begin(), &Proxy::Owner);
    return buffer.first(found.size());
}

}  // namespace

std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float length, LayerMask layers,
                               Triggers triggers) {
    // A ray is a sphere of radius 0.
    return SphereCast(origin, 0, direction, length, layers, triggers);
}

std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float length,
                                  LayerMask layers, Triggers triggers) {
    physics::Grid& space = World::Get<PhysicsWorld>().CurrentSpace();
    const Vec3 heading = Normalized(direction);
    // Both the length of the cast and the distance of the best hit so far. It also cuts an
    // unlimited cast to a finite one.
    float reach = std::min(length, LongestCast);
    std::optional<CastHit> nearest;
    // A length of 25 is searched as 0 to 10, 10 to 20 and 20 to 25. A hit at 7 lowers reach to 7
    // and ends the loop after the first piece.
    for (float searched = 0; searched < reach; searched += CastPiece) {
        const Vec3 from = origin + heading * searched;
        const Vec3 to = origin + heading * std::min(searched + CastPiece, reach);
        // The heading may point down an axis, so the corners have to be sorted.
        const physics::Extent piece{glm::min(from, to), glm::max(from, to)};
        space.Search(piece.Grown(radius), layers.Bits(), [&](const Proxy& proxy) {
            if (proxy.IsTrigger && triggers == Triggers::Ignore) return;
            // Sweeps from the origin, not from the piece, so distances compare directly. A large
            // collider found in the first piece may be hit only at 14. The second piece is then
            // still searched, up to 14, for something nearer.
            if (const auto impact = Sweep(proxy.Volume, origin, radius, heading, reach)) {
                nearest = CastHit{proxy.Owner, impact->Point, impact->Normal, impact->Distance};
                reach = impact->Distance;
            }
        });
    }
    return nearest;
}

std::span<Collider*> OverlapSphere(const Vec3& centre, float radius, LayerMask layers, std::span<Collider*> buffer) {
    return Overlap(Shape::Round(centre, radius), layers, buffer);
}

std::span<Collider*> OverlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, LayerMask layers,
                                std::span<Collider*> buffer) {
    return Overlap(Shape::Angular(Shape::Kind::Box, centre, glm::mat3_cast(rotation), halfExtents), layers, buffer);
}

void SetLayersCollide(Layer first, Layer second, bool collide) {
    World::Get<PhysicsWorld>().SetLayersCollide(first, second, collide);
}

void IgnoreCollision(Collider& first, Collider& second) {
    // Each side stores the other's id, so the pair can be recognised from either one.
    first.Ignore(second);
    second.Ignore(first);
}

}  // namespace engine::Physics
