#pragma once

#include "engine/data/Resources.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "model/pickups/InteractiveObjectConfig.h"
#include "support/EnemyTest.h"

namespace app {

/// Quiet races in which a test measures what the car really does.
class UpgradeBench : public EnemyTest {
public:
    using EnemyTest::Car;
    using EnemyTest::Counter;
    using EnemyTest::Disarm;
    using EnemyTest::DistanceToCar;
    using EnemyTest::Do;
    using EnemyTest::GroupOf;
    using EnemyTest::Pause;
    using EnemyTest::RunFor;
    using EnemyTest::RunUntil;
    using EnemyTest::Spawn;

    float CarHealth() const { return Car().Health().CurrentHealth(); }

    /// A brute that stands still and outlasts any test.
    Enemy& Dummy(float distance) {
        Enemy& dummy = Spawn("Brute", Axis::Forward * distance, 30);
        dummy.SetMovementSpeedMultiplier(0);
        return dummy;
    }

    static float Wounds(Enemy& enemy) { return LostHealth(enemy.GetHealth()); }

    /// Waits for the next hit on the enemy and gives its damage; 0 when none comes.
    float NextHitOn(Enemy& enemy) {
        const float before = Wounds(enemy);
        RunUntil([&] { return Wounds(enemy) > before; }, 15);
        return Wounds(enemy) - before;
    }

    /// Hits the car and gives the hit points that it lost.
    float Hit(float damage) const {
        const float before = CarHealth();
        Car().Health().ApplyDamage(damage, DamageDealerType::Enemy);
        return before - CarHealth();
    }

    /// Lays a pick-up down, and gives the car time to take it.
    void Drop(const char* pickUp, float distance = 0) {
        Race().IOSpawner().SpawnObject(Resources::Get<InteractiveObjectConfig>(pickUp),
                                       Car().Object().Position() + Axis::Forward * distance);
        RunFor(1);
    }

    /// The speed after a short run straight ahead.
    float TopSpeed() {
        Do("stick 0 1");
        RunFor(1.8);
        return Car().Movement()->CurrentSpeed();
    }

protected:
    void SetUp() override { RaceTest::SetUp(); }
};

}  // namespace app
