#pragma once

#include "gameplay/enemies/soldier/Enemy.h"
#include "support/RaceTest.h"

namespace app {

/// A quiet race with the car standing, unarmed, in the open, into which a test puts real enemies.
class EnemyTest : public RaceTest {
protected:
    void SetUp() override;

    /// An enemy of the entity "enemies/<name>", that far from the car. It goes back to the pool when it dies.
    template <class T = Enemy>
    T& Spawn(const std::string& name, const Vec3& offset, int level = 0, const char* drop = nullptr) {
        return dynamic_cast<T&>(SpawnEnemy(name, offset, level, drop));
    }

    float DistanceToCar(const Component& enemy) const;

private:
    BaseEnemy& SpawnEnemy(const std::string& name, const Vec3& offset, int level, const char* drop);
};

}  // namespace app
