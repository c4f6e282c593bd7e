/*
 * Hands out enemies to the wave parts: first one still alive that has left the screen, else one
 * from the pool. Renderer events move each enemy between the visible and invisible lists, and its
 * death undoes the subscriptions and returns it to the pool.
 */
#include "gameplay/run/plan/BaseEnemyFactory.h"

namespace gameplay {

Template BaseEnemyFactory::TemplateOf(const EntityConfig& config) {
    return config.GetGroupById(PropertyGroupId::Template)
        .GetProperty<PropertyObjectTemplate>(PropertyId::Template)
        .ForLevel(0);
}

bool BaseEnemyFactory::CanSpawn() const {
    // The living may exceed the limit: with a limit of 20, 25 alive and 18 on screen still allow
    // another.
    return std::ssize(_visibleEnemies) < _spawnLimit || !IsSpawnLimitReached();
}

BaseEnemy& BaseEnemyFactory::GetEnemy(const EntityConfig& config) {
    // Configs match by address, and the first match has been out of sight longest.
    const auto leftBehind = std::ranges::find_if(
        _invisibleEnemies, [&](const Ref<BaseEnemy>& enemy) { return enemy && &enemy->GetEntityConfig() == &config; });
    if (leftBehind == _invisibleEnemies.end()) return CreateEnemy(config);

    BaseEnemy& enemy = **leftBehind;
    // Off the list before it is announced, so it is not handed out twice. The subscriptions and
    // its place in the living count carry over.
    _invisibleEnemies.erase(leftBehind);
    EnemyReused.Raise(enemy);
    return enemy;
}

BaseEnemy& BaseEnemyFactory::CreateEnemy(const EntityConfig& config) {
    const Template source = TemplateOf(config);
    BaseEnemy* enemy = _objectPool.Get(source).Get<BaseEnemy>();
    if (!enemy) throw std::invalid_argument(fmt::format("Template '{}' is not an enemy", source.Name()));

    ++_totalEnemiesSpawned;
    enemy->Died.Subscribe(this, [this, enemy, source] { OnEnemyDied(*enemy, source); });
    enemy->BecameVisible.Subscribe(this, [this, enemy] {
        Unlist(*enemy);
        _visibleEnemies.emplace_back(enemy);
    });
    enemy->BecameInvisible.Subscribe(this, [this, enemy] {
        Unlist(*enemy);
        _invisibleEnemies.emplace_back(enemy);
    });
    return *enemy;
}

void BaseEnemyFactory::Unlist(BaseEnemy& enemy) {
    const Ref listed(enemy);
    std::erase(_visibleEnemies, listed);
    std::erase(_invisibleEnemies, listed);
}

void BaseEnemyFactory::OnEnemyDied(BaseEnemy& enemy, const Template& source) {
    // The pool may give the same object to CreateEnemy again, which would then subscribe a second
    // time.
    enemy.Died.Unsubscribe(this);
    enemy.BecameVisible.Unsubscribe(this);
    enemy.BecameInvisible.Unsubscribe(this);
    Unlist(enemy);
    _objectPool.Return(enemy, source);
    --_totalEnemiesSpawned;
}

}  // namespace gameplay
