/*
 * Turns what is on the screen into dangers, prizes and the places of a boss and its arena. Glance
 * first renews the view and the memory of positions, because the two passes after it depend on
 * both: SeeBodies asks physics for enemies, shots and pickups, and SeeMarks goes through the
 * renderers for beams and ground warnings. Follow gets velocities by comparing with the glance
 * before. IsBlocked uses the view of the last glance, so Glance has to run before it.
 */
#include "playtest/autoplay/Eyes.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/LineRenderer.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/run/pickups/InteractiveObjectKinds.h"

namespace playtest {

namespace {

using VectorOps::To2;

// Radius of the physics query around the car. It only gathers candidates, which the camera's view
// then narrows down.
constexpr float FarthestCorner = 42;
constexpr float LongestFollowing = 0.5f;
/// Anything faster has been put somewhere else.
constexpr float FastestThing = 30;

/// How far from a thing's edge the car's middle is safe, and how bad it is to be nearer.
struct Threat {
    // Added to the thing's own radius: a soldier of radius 0.5 is a danger within 3.2.
    float Margin;
    float Weight;
};
constexpr Threat Soldier{2.7f, 1};
constexpr Threat Vehicle{3, 6};
constexpr Threat Boss{4, 10};
constexpr Threat Shot{2, 4};
constexpr Threat Warning{2.4f, 12};
constexpr Threat Beam{2.8f, 12};

Danger Around(const Moving& from, const Moving& to, float radius, const Threat& threat) {
    return {from, to, radius + threat.Margin, threat.Weight};
}

// Matches red to orange: (1, 0.5, 0) passes, while yellow (1, 1, 0) and white do not.
bool MeansDanger(const Color& color) {
    return color.R > 0.9f && color.G < 0.6f && color.B < 0.2f;
}

float WorthOf(const InteractiveObjectBase& pickUp, const Health& health) {
    if (const auto* countable = dynamic_cast<const InteractiveObjectConfigCountable*>(&pickUp.Config()))
        return std::sqrt(static_cast<float>(countable->Amount));
    if (dynamic_cast<const InteractiveObjectRepairKit*>(&pickUp))
        return 30 * (1 - health.CurrentHealth() / health.MaxHealth());
    return dynamic_cast<const InteractiveObjectEnergyCrystal*>(&pickUp) ? 30 : 10;
}

}  // namespace

Sight Eyes::Glance(const ControlledCar& car) {
    _view = Camera::Main()->GetFrustum();
    _sinceGlance = static_cast<float>(Time::Now() - std::exchange(_glanceTime, Time::Now()));
    // The last positions become the ones to compare with and the new map starts empty, so a thing
    // unseen for one glance is forgotten.
    _seenBefore = std::exchange(_seen, {});
    // Follow divides by this time, so it must be above zero. After a long gap the old positions
    // say little about the present speed, and everything counts as standing still for one glance.
    if (_sinceGlance <= 0 || _sinceGlance > LongestFollowing) _seenBefore.clear();

    Sight sight;
    SeeBodies(car, sight);
    SeeMarks(sight);
    return sight;
}

bool Eyes::IsBlocked(Vec2 from, Vec2 to) const {
    // A little thinner than the car, because a cast passes through what it starts in.
    constexpr float Radius = 0.95f;
    // Least upward part of a surface's normal that a car can still drive over; 0.7 is a slope of
    // about 45 degrees.
    constexpr float GentlestWall = 0.7f;
    const Vec2 way = to - from;
    // The sphere's centre is 0.1 higher than its radius, so it clears level ground instead of
    // hitting it. The y of a Vec2 is the world's z.
    const auto hit = Physics::SphereCast({from.x, Radius + 0.1f, from.y}, Radius, {way.x, 0, way.y}, glm::length(way),
                                         Layers::Ground);
    return hit && hit->Normal.y < GentlestWall && Sees(hit->Point, 1);
}

bool Eyes::Sees(const Vec3& point, float radius) const {
    return _view->Intersects(Bounds::Around(point, {radius, 0, radius}));
}

Moving Eyes::Follow(const SceneObject& object, const Vec3& point) {
    // Recorded even when there is nothing to compare with, so that the next glance has a position.
    const Vec2 position = _seen[&object] = To2(point);
    const auto before = _seenBefore.find(&object);
    if (before == _seenBefore.end()) return {position};
    const Vec2 velocity = (position - before->second) / _sinceGlance;
    // Moving 1 in 0.25 seconds gives a speed of 4. A jump of 10 gives 40, which is over the limit,
    // so the thing counts as standing still.
    return {position, glm::length(velocity) < FastestThing ? velocity : Vec2(0)};
}

void Eyes::SeeBodies(const ControlledCar& car, Sight& sight) {
    std::array<Collider*, 1024> buffer;
    const LayerMask layers{Layers::Enemy, Layers::EnemyProjectile, Layers::PickUp};
    for (const Collider* body : Physics::OverlapSphere(car.Object().Position(), FarthestCorner, layers, buffer)) {
        const SceneObject& object = body->Object();
        const float radius = body->WorldExtents().x;
        // Skipped before Follow, so a thing that comes into view has no velocity until the second
        // glance.
        if (!Sees(object.Position(), radius)) continue;

        if (const auto* pickUp = object.Get<InteractiveObjectBase>()) {
            sight.Prizes.push_back({To2(object.Position()), WorthOf(*pickUp, car.Health())});
            continue;
        }
        const Moving moving = Follow(object, object.Position());
        const auto* enemy = object.Get<IEnemy>();
        const bool isBoss = enemy && enemy->GetEnemyType() == EnemyType::Boss;
        if (isBoss) sight.Boss = moving.Position;
        // The order matters: whatever is no enemy counts as a shot, and a boss stays a boss even
        // if it moves like a vehicle.
        const Threat& threat = !enemy ? Shot : isBoss ? Boss : object.Get<PBMovementCore>() ? Vehicle : Soldier;
        sight.Dangers.push_back(Around(moving, moving, radius, threat));
    }
}

void Eyes::SeeMarks(Sight& sight) {
    for (const Renderer* renderer : World::Get<Graphics>().Renderers()) {
        const SceneObject& object = renderer->Object();
        // typeid matches the exact class, so a class derived from LineRenderer is passed over.
        if (typeid(*renderer) == typeid(LineRenderer)) {
            const auto& line = static_cast<const LineRenderer&>(*renderer);
            if (!MeansDanger(line.Look().Tint) || line.Points().empty()) continue;
            const auto inWorld = [&](const Vec3& point) {
                return line.Look().IsLocal ? object.TransformPoint(point) : point;
            };
            const Vec3 start = inWorld(line.Points().front());
            const Vec3 end = inWorld(line.Points().back());
            if (Sees(start, 1) || Sees(end, 1))
                sight.Dangers.push_back(Around({To2(start)}, Follow(object, end), 0, Beam));
        } else if (typeid(*renderer) == typeid(GroundDecal)) {
            const GroundDecal::Settings& look = static_cast<const GroundDecal&>(*renderer).Look();
            // A pickup may have a rim of the same colour, which is no warning.
            if (!MeansDanger(look.Rim) || object.GetInParent<InteractiveObjectBase>()) continue;
            const Vec2 centre = To2(object.Position());
            const bool isDisc = look.Shape == GroundDecal::Outline::Disc;
            // A rectangle that does not fill up is no attack's lane.
            if (!isDisc && look.Progress.A == 0) {
                sight.Arena = centre;
                continue;
            }
            // Measured through the object's transform, so its scale counts.
            const float radius = glm::distance(To2(object.TransformPoint({look.Size.x / 2, 0, 0})), centre);
            // A rectangle becomes a line with a radius. Unscaled, 4 wide and 10 long, it runs 5 to
            // each side of the centre, with a danger radius of 2 + 2.4 = 4.4. A disc has both ends
            // at its centre.
            const Vec2 along = isDisc ? Vec2(0) : To2(object.TransformPoint({0, 0, look.Size.y / 2})) - centre;
            if (Sees(object.Position(), radius + glm::length(along)))
                sight.Dangers.push_back(Around({centre - along}, {centre + along}, radius, Warning));
        }
    }
}

}  // namespace playtest
