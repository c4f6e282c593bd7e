#include "engine/physics/geometry/Contacts.h"

#include "engine/physics/geometry/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

// Spheres and capsules, which is nearly everything that moves, have closed forms here. Bullet handles the rest.

namespace engine::physics {
namespace {

constexpr float Tiny = 1e-8f;

void RoundToRound(const Shape& a, const Shape& b, float margin, ContactPoints& points) {
    // The nearest points of the two segments are at centre + half segment * s and * t, with s and t in [-1, 1].
    const Vec3 between = a.Centre - b.Centre;
    const float aa = glm::dot(a.HalfSegment, a.HalfSegment);
    const float bb = glm::dot(b.HalfSegment, b.HalfSegment);
    const float ab = glm::dot(a.HalfSegment, b.HalfSegment);
    const float alongA = glm::dot(a.HalfSegment, between);
    const float alongB = glm::dot(b.HalfSegment, between);
    const auto fraction = [](float part, float whole) {
        return whole > Tiny ? std::clamp(part / whole, -1.f, 1.f) : 0;
    };

    float s = fraction(ab * alongB - alongA * bb, aa * bb - ab * ab);
    const float t = fraction(ab * s + alongB, bb);
    s = fraction(ab * t - alongA, aa);

    const Vec3 offset = between + a.HalfSegment * s - b.HalfSegment * t;
    const float distanceSquared = glm::dot(offset, offset);
    const float reach = a.Radius + b.Radius;
    if (distanceSquared > (reach + margin) * (reach + margin)) return;

    const float distance = std::sqrt(distanceSquared);
    // Two bodies spawned on one spot part sideways, so that neither ends up standing on the other.
    const Vec3 normal = distanceSquared > Tiny ? offset / distance : Vec3(1, 0, 0);
    points.Add({b.Centre + b.HalfSegment * t + normal * b.Radius, normal, distance - reach});
}

/// The point of a segment that is nearest to a box or a ramp, all in that shape's axes.
Vec3 NearestOnSegment(const Shape& solid, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const auto approaches = [&](Vec3 point) { return glm::dot(solid.LocalOffsetTo(point), along) < 0; };
    if (!approaches(from)) return from;
    if (approaches(to)) return to;
    for (int halving = 0; halving < 14; ++halving) {
        const Vec3 middle = (from + to) * 0.5f;
        (approaches(middle) ? from : to) = middle;
    }
    return to;
}

/// The shortest way out through a face, for a segment that reaches into a box or a ramp, in that shape's axes.
ContactPoint NearestFace(const Shape& solid, Vec3 from, Vec3 to) {
    ContactPoint best{.Gap = -std::numeric_limits<float>::infinity()};
    const auto tryFace = [&](Vec3 normal, float faceDistance) {
        const Vec3 deepest = glm::dot(from, normal) < glm::dot(to, normal) ? from : to;
        const float gap = glm::dot(deepest, normal) - faceDistance;
        if (gap > best.Gap) best = {deepest - normal * gap, normal, gap};
    };
    if (solid.Type == Shape::Kind::Ramp) tryFace(solid.SlopeNormal(), 0);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 normal;
        normal[axis] = 1;
        tryFace(normal, solid.HalfExtents[axis]);
        tryFace(-normal, solid.HalfExtents[axis]);
    }
    return best;
}

void RoundToAngular(const Shape& round, const Shape& solid, float margin, ContactPoints& points) {
    const auto add = [&](Vec3 point, Vec3 normal, float coreGap) {
        points.Add({solid.Centre + solid.Axes * point, solid.Axes * normal, coreGap - round.Radius});
    };
    const Vec3 from = solid.ToLocal(round.Centre - round.HalfSegment);
    const Vec3 to = solid.ToLocal(round.Centre + round.HalfSegment);
    const Vec3 nearest = NearestOnSegment(solid, from, to);
    const Vec3 nearestOffset = solid.LocalOffsetTo(nearest);
    if (glm::dot(nearestOffset, nearestOffset) < 1e-6f) {
        const ContactPoint face = NearestFace(solid, from, to);
        add(face.Point, face.Normal, face.Gap);
        return;
    }

    const auto touch = [&](Vec3 point, Vec3 offset) {
        const float distance = glm::length(offset);
        if (distance > round.Radius + margin) return false;
        add(point - offset, offset / distance, distance);
        return true;
    };
    if (!touch(nearest, nearestOffset)) return;
    // A lying capsule rests on both of its ends.
    for (const Vec3& end : {from, to}) {
        if (end != nearest) touch(end, solid.LocalOffsetTo(end));
    }
}

btTransform TransformOf(const Shape& shape) {
    const btMatrix3x3 rows(ToBullet(shape.Axes[0]), ToBullet(shape.Axes[1]), ToBullet(shape.Axes[2]));
    return btTransform(rows.transpose(), ToBullet(shape.Centre));
}

void BoxToBox(const Shape& a, const Shape& b, float margin, ContactPoints& points) {
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        explicit Collector(ContactPoints& points) : Points(points) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
            Points.Add({FromBullet(point), FromBullet(normal), gap});
        }
        ContactPoints& Points;
    } collector(points);

    // The detector sees only overlaps, so one box is grown by the margin.
    const btBoxShape boxA(ToBullet(a.HalfExtents + margin));
    const btBoxShape boxB(ToBullet(b.HalfExtents));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = TransformOf(a);
    input.m_transformB = TransformOf(b);
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, collector, nullptr);
    for (ContactPoint& point : points.All()) point.Gap += margin;
}

/// The corners of a box or a ramp as a Bullet shape.
class Hull {
public:
    explicit Hull(const Shape& shape) {
        int count = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const bool isCutOff = shape.Type == Shape::Kind::Ramp && side.y > side.z;
            if (!isCutOff) _corners[count++] = ToBullet(side * shape.HalfExtents);
        }
        _shape.setMargin(0);
        _shape.setPoints(_corners.data(), count, false);
    }

    const btConvexShape* Get() const { return &_shape; }

private:
    std::array<btVector3, 8> _corners;
    btConvexPointCloudShape _shape;
};

void HullToHull(const Shape& a, const Shape& b, ContactPoints& points) {
    const Hull hullA(a);
    const Hull hullB(b);
    const btTransform transformA = TransformOf(a);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(hullA.Get(), transformA, hullB.Get(), TransformOf(b),
                                      ToBullet(b.Centre - a.Centre), result))
        return;
    // The solver gives the normal in the axes of the first shape.
    points.Add({FromBullet(result.witnesses[1]), FromBullet(transformA.getBasis() * result.normal), result.distance});
}

}  // namespace

bool FindContacts(const Shape& a, const Shape& b, float margin, ContactPoints& points) {
    using enum Shape::Kind;
    points.Clear();
    if (a.Type == Round && b.Type == Round) {
        RoundToRound(a, b, margin, points);
    } else if (a.Type == Round) {
        RoundToAngular(a, b, margin, points);
    } else if (b.Type == Round) {
        RoundToAngular(b, a, margin, points);
        for (ContactPoint& point : points.All())
            point = {point.Point + point.Normal * point.Gap, -point.Normal, point.Gap};
    } else if (a.Type == Box && b.Type == Box) {
        BoxToBox(a, b, margin, points);
    } else {
        HullToHull(a, b, points);
    }
    return !points.IsEmpty();
}

}  // namespace engine::physics
