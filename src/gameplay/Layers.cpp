/*
 * Turns a table of meeting layers into the physics' collision settings. All pairs of the 32 layers
 * are first switched off, then the listed ones are switched on; in the other order the clearing
 * would undo the table.
 */
#include "gameplay/Layers.h"

#include "engine/physics/Physics.h"

namespace gameplay::Layers {
namespace {

/// Each pair is listed once. A pair that is not listed never meets.
constexpr std::pair<Layer, LayerMask> Meetings[] = {
    {Player, {Default, Environment, Obstacle, Enemy, EnemyWeapon, EnemyProjectile, DestructibleObject, Debris, Zone}},
    {Enemy, {Default, Environment, Obstacle, Enemy, PlayerProjectile, DestructibleObject, Zone}},
    {PlayerProjectile, {Obstacle}},
    {EnemyProjectile, {Obstacle}},
    {Debris, {Environment, Obstacle}},
    {Chain, {Environment}},
    {Guardian, {Enemy, EnemyProjectile}},
};

}  // namespace

void SetUpCollisions() {
    constexpr uint8_t LayerCount = 32;
    for (uint8_t first = 0; first < LayerCount; ++first) {
        // A pair has no order, so the second layer stops at the first. It includes the layer
        // itself, so enemies meet one another only because Enemy lists Enemy.
        for (uint8_t second = 0; second <= first; ++second)
            Physics::SetLayersCollide(Layer{first}, Layer{second}, false);
    }
    for (const auto& [layer, others] : Meetings) {
        for (uint8_t other = 0; other < LayerCount; ++other) {
            if (others.Contains(Layer{other})) Physics::SetLayersCollide(layer, Layer{other}, true);
        }
    }
}

}  // namespace gameplay::Layers
