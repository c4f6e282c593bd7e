#include "model/plan/UnitAllocationConfig.h"

#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"

namespace model {

namespace {

NAMED_ENUM(Shape, RandomInCircle, LinearInCircle, LinearInSquare, InFrontOfPlayer);

Vec3 PointOnCircle(float turns) {
    return {std::sin(2 * Pi * turns), 0, std::cos(2 * Pi * turns)};
}

/// One coordinate of a walk around the square from -1 to 1: it rises, stays, falls and stays, a quarter each.
float SquareCoordinate(float turns) {
    const float along = turns < 0.5f ? std::min(1.f, 4 * turns) : 1 - std::min(1.f, 4 * (turns - 0.5f));
    return 2 * along - 1;
}

}  // namespace

Vec3 RandomInCircleAllocationConfig::GetUnitPosition(const SceneObject& relative, float) const {
    return relative.Position() + _circleRadius * PointOnCircle(Random::Value());
}

Vec3 LinearInCircleAllocationConfig::GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const {
    return relative.Position() + _circleRadius * PointOnCircle(normalizedPosInQueue);
}

Vec3 LinearInSquareAllocationConfig::GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const {
    const float x = SquareCoordinate(normalizedPosInQueue);
    const float z = SquareCoordinate(std::fmod(normalizedPosInQueue + 0.25f, 1.f));
    return relative.Position() + _sideLength / 2 * Vec3(x, 0, z);
}

Vec3 InFrontOfPlayerAllocationConfig::GetUnitPosition(const SceneObject& relative, float) const {
    const Vec2 offset = _radius * Random::InsideUnitCircle();
    return relative.Position() + _distance * relative.Forward() + Vec3(offset.x, 0, offset.y);
}

UnitAllocation ReadUnitAllocation(const Json& json) {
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
