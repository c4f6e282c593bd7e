/*
 * Turns a unit's place in the queue, or a random draw, into a position around an object.
 * ReadUnitAllocation picks the shape from JSON, and callers then reach it through the base class's
 * GetUnitPosition. The two random shapes ignore the queue position, so asking twice for one unit
 * gives different points, while the linear ones depend only on their arguments and their size.
 */
#include "model/plan/UnitAllocationConfig.h"

#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"
#include "foundation/math/MathExt.h"
#include "foundation/math/VectorOps.h"

namespace model {

namespace {

NAMED_ENUM(Shape, RandomInCircle, LinearInCircle, LinearInSquare, InFrontOfPlayer);

Vec3 PointOnCircle(float turns) {
    return VectorOps::To3(MathExt::GetPointOnUnitCircle(turns));
}

}  // namespace

Vec3 RandomInCircleAllocationConfig::GetUnitPosition(const SceneObject& relative, float) const {
    return relative.Position() + _circleRadius * PointOnCircle(Random::Value());
}

Vec3 LinearInCircleAllocationConfig::GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const {
    // Four units come in at 0, 0.25, 0.5 and 0.75; the position never reaches 1, so the last unit
    // does not land on the first.
    return relative.Position() + _circleRadius * PointOnCircle(normalizedPosInQueue);
}

Vec3 LinearInSquareAllocationConfig::GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const {
    // Halved because the offset starts at the centre: a side of 10 puts the edges 5 away from the
    // object.
    return relative.Position() + _sideLength / 2 * VectorOps::To3(MathExt::GetPointOnUnitSquare(normalizedPosInQueue));
}

Vec3 InFrontOfPlayerAllocationConfig::GetUnitPosition(const SceneObject& relative, float) const {
    const Vec2 offset = _radius * Random::InsideUnitCircle();
    // The disc's y goes to world z, which keeps the scatter horizontal. Only the centre of the
    // disc follows the object's facing.
    return relative.Position() + _distance * relative.Forward() + Vec3(offset.x, 0, offset.y);
}

UnitAllocation ReadUnitAllocation(const Json& json) {
    // Each shape admits just its own keys, so a new parameter must be added to AllowOnly as well
    // as read.
    switch (json.Get<Shape>("Shape")) {
        case Shape::RandomInCircle:
            json.AllowOnly({"Shape", "Radius"});
            return std::make_shared<RandomInCircleAllocationConfig>(json.Get<float>("Radius"));
        case Shape::LinearInCircle:
            json.AllowOnly({"Shape", "Radius"});
            return std::make_shared<LinearInCircleAllocationConfig>(json.Get<float>("Radius"));
        case Shape::LinearInSquare:
            json.AllowOnly({"Shape", "SideLength"});
            return std::make_shared<LinearInSquareAllocationConfig>(json.Get<float>("SideLength"));
        case Shape::InFrontOfPlayer:
            json.AllowOnly({"Shape", "Radius", "Distance"});
            return std::make_shared<InFrontOfPlayerAllocationConfig>(json.Get<float>("Radius"),
                                                                     json.Get<float>("Distance"));
    }
    json.Fail("unknown shape");
}

}  // namespace model
