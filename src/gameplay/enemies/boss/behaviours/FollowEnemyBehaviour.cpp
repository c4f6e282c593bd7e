/*
 * Scores the chase by distance and, once entered, moves the boss towards the car each frame until
 * Exit stops the routine. Evaluate also stores the range that Follow reads, so it has to run
 * before the chase does.
 */
#include "gameplay/enemies/boss/behaviours/FollowEnemyBehaviour.h"

#include "foundation/objects/AnimatorExtensions.h"
#include "gameplay/enemies/movement/IMovementController.h"

namespace gameplay {

float FollowEnemyBehaviour::Evaluate(const UAIContext& context) {
    const float distance = DistanceToEnemy(context);
    _aggressiveRange = GroupOf(PropertyGroupId::AggressiveRange).Get<Vec2>(PropertyId::CastRadius);
    if (distance < _aggressiveRange.x || distance >= _aggressiveRange.y) return 0;
    // With a factor of 0.2 and an outer radius of 20, a car at 5 scores 0.15 and one near 20
    // almost nothing. The check above also keeps a zero outer radius from being divided by.
    return _settings.ScoreFactor * (1 - distance / _aggressiveRange.y);
}

void FollowEnemyBehaviour::Enter() {
    _canBeInterrupt = true;
    StartRoutine(Follow(GroupOf(PropertyGroupId::Movement).Get<float>(PropertyId::Speed)));
    _settings.Animator->SetBool(AnimParamIsRunning, true);
}

void FollowEnemyBehaviour::Exit() {
    StopRoutines();
    _settings.Animator->SetBool(AnimParamIsRunning, false);
}

Task FollowEnemyBehaviour::Follow(float maxSpeed) {
    // It must not slide along before its legs move.
    co_await AnimatorExtensions::AwaitAnimatorState(_settings.Animator, RunStateName);
    while (true) {
        const float distance = DistanceToEnemy(Context());
        // Out of range the boss only stops moving; the loop goes on, and the chase resumes if the
        // car returns before another behaviour takes over.
        if (distance >= _aggressiveRange.x && distance <= _aggressiveRange.y) {
            _settings.Animator->SetFloat(AnimParamMovementSpeed, 1);
            Object().Require<IMovementController>().Move(Normalized(LevelWayTo(EnemyTransform().Position())) * maxSpeed,
                                                         true);
        }
        co_await NextFrame();
    }
}

}  // namespace gameplay
