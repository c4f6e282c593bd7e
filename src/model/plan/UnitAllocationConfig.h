#pragma once

#include "engine/math/Vectors.h"

namespace engine {
class Json;
class SceneObject;
}  // namespace engine

namespace model {

/// A shape on the ground around an object, along which units are placed.
class UnitAllocationConfig {
public:
    virtual ~UnitAllocationConfig() = default;

    /// `normalizedPosInQueue` is the unit's index divided by the number of units.
    virtual Vec3 GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const = 0;
};

/// Anywhere on a circle.
class RandomInCircleAllocationConfig final : public UnitAllocationConfig {
public:
    explicit RandomInCircleAllocationConfig(float circleRadius) : _circleRadius(circleRadius) {}
    Vec3 GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const override;

private:
    float _circleRadius;
};

/// Evenly around a circle, clockwise from +z.
class LinearInCircleAllocationConfig final : public UnitAllocationConfig {
public:
    explicit LinearInCircleAllocationConfig(float circleRadius) : _circleRadius(circleRadius) {}
    Vec3 GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const override;

private:
    float _circleRadius;
};

/// Evenly around a square, clockwise from its far left corner.
class LinearInSquareAllocationConfig final : public UnitAllocationConfig {
public:
    explicit LinearInSquareAllocationConfig(float sideLength) : _sideLength(sideLength) {}
    Vec3 GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const override;

private:
    float _sideLength;
};

/// Anywhere within a disc that lies ahead of the object.
class InFrontOfPlayerAllocationConfig final : public UnitAllocationConfig {
public:
    InFrontOfPlayerAllocationConfig(float radius, float distance) : _radius(radius), _distance(distance) {}
    Vec3 GetUnitPosition(const SceneObject& relative, float normalizedPosInQueue) const override;

private:
    float _radius;
    float _distance;
};

using UnitAllocation = std::shared_ptr<const UnitAllocationConfig>;

/// Reads `{"Shape": "LinearInCircle", "Radius": 20}` and the like.
UnitAllocation ReadUnitAllocation(const Json& json);

}  // namespace model
