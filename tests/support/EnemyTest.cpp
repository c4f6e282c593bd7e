/*
 * Starts a quiet race with a disarmed car and puts pooled enemies into it at an offset from the
 * car.
 */
#include "support/EnemyTest.h"

#include "engine/data/Resources.h"
#include "gameplay/run/plan/BaseEnemyFactory.h"
#include "model/pickups/InteractiveObjectConfig.h"

namespace app {

void EnemyTest::SetUp() {
    RaceTest::SetUp();
    StartQuietRace();
    Disarm();
    // An enemy's first cooldown counts from the start of the level.
    RunFor(4);
}

BaseEnemy& EnemyTest::SpawnEnemy(const std::string& name, const Vec3& offset, int level, const char* drop) {
    const auto& config = Resources::Get<EntityConfig>("enemies/" + name);
    const Template source = BaseEnemyFactory::TemplateOf(config);
    auto& pool = Resolve<ISceneObjectPool>();
    auto& enemy = pool.Get<BaseEnemy>(source);
    enemy.Setup(Car().Object().Position() + offset, Car().Object(), config,
                drop ? &Resources::Get<InteractiveObjectConfig>(drop) : nullptr, Race().IOSpawner(), level);
    // The template is captured by value because the handler runs long after this call has
    // returned. One return a death is enough, since the next spawn subscribes again. Activation
    // comes last, so an enemy is set up before its first active frame.
    enemy.Died.SubscribeOnce(this, [&pool, &enemy, source] { pool.Return(enemy, source); });
    enemy.Object().SetActive(true);
    return enemy;
}

float EnemyTest::DistanceToCar(const Component& enemy) const {
    return glm::distance(enemy.Object().Position(), Car().Object().Position());
}

}  // namespace app
