#pragma once

#include "engine/scene/Layers.h"

/// The game's layers. Layers.cpp says which of them meet.
namespace gameplay::Layers {

/// Also a broken prop, which still notices the cars and enemies that stand in it.
constexpr Layer Default = Layer::Default;
/// The ground and the ramps.
constexpr Layer Environment{1};
/// Solid props, the arena's border and the boss's fence.
constexpr Layer Obstacle{2};
/// The player's car: its one solid collider, on the object that has its Health.
constexpr Layer Player{3};
/// The body of a soldier, an enemy car or a boss, on the object that has its Health.
constexpr Layer Enemy{4};
/// Triggers with which enemies strike the car.
constexpr Layer EnemyWeapon{5};
/// The player's shots and flames. Make them triggers on kinematic bodies, or they push the enemies.
constexpr Layer PlayerProjectile{6};
constexpr Layer EnemyProjectile{7};
/// A standing prop that can be broken.
constexpr Layer DestructibleObject{8};
/// The loose pieces of a prop.
constexpr Layer Debris{9};
/// Found by overlaps only.
constexpr Layer PickUp{10};
/// The ball and chain behind the car. It ploughs through enemies, and finds them by overlaps.
constexpr Layer Chain{11};
/// Triggers that wait for cars: ramps, speed areas and the boss's arena.
constexpr Layer Zone{12};
/// Drawn over the world; meets nothing.
constexpr Layer WorldUI{13};
/// The blades that orbit the car, which also meet the enemies' shots.
constexpr Layer Guardian{14};

/// What cars and walkers stand on and slide along.
constexpr LayerMask Ground{Environment, Obstacle};

/// Tells the physics which layers meet. Call it once for a world, before anything is put into it.
void SetUpCollisions();

}  // namespace gameplay::Layers
