/*
 * Picks the stick's direction by simulating a short drive for each of 32 candidates and rating it
 * by prizes, dangers, walls and the distance to a goal. Decide has to glance first, because the
 * goal, the dangers and the test for walls all rest on that glance. ChooseGoal and TryWriggleFree
 * also update memory that counts in decisions, so each runs once per Decide. A car that makes no
 * headway skips the rating and tries other directions.
 */
#include "playtest/autoplay/Steering.h"

#include "foundation/math/VectorOps.h"
#include "gameplay/player/ControlledCar.h"

namespace playtest {

namespace {

using VectorOps::To2;

constexpr int Directions = 16;
constexpr float Throttles[] = {1, 0.6f};
// Seven steps of 0.15 seconds look 1.05 seconds ahead, while a new decision comes after 0.25, so
// only the start of a path is ever driven.
constexpr int PathSteps = 7;
constexpr float StepSeconds = 0.15f;
/// Each step counts this much less than the one before.
constexpr float Foresight = 0.88f;

// The car's handling, as a driver gets to know it.
constexpr float TurnRate = 280;
constexpr float Acceleration = 20;
constexpr float HalfLength = 1;

// For each blocked step. The middle of a soldier costs 1.3 and that of a boss 13, so the car would
// rather scrape a wall than run into a boss.
constexpr float CrashCost = 10;
constexpr float PrizeWeight = 1;
/// A prize that a path misses by this much still lures half as much as one that it just misses.
constexpr float LureDistance = 4;
constexpr float LureShare = 0.35f;
constexpr float Steadiness = 0.3f;

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    // A danger without length would divide by zero, so its share is 0. Clamping rounds off the
    // ends: from (0, 0) to (10, 0), the point (13, 4) is 5 away.
    const float share = line == Vec2(0) ? 0 : Clamp01(glm::dot(point - from, line) / SqrLength(line));
    return glm::distance(point, from + line * share);
}

float HarmAt(Vec2 point, float seconds, std::span<const Danger> dangers) {
    float harm = 0;
    for (const Danger& danger : dangers) {
        // Both ends are moved to where they will be at that moment, so a path may cross a place
        // that a shot has left by then.
        const float distance = DistanceToLine(point, danger.From.After(seconds), danger.To.After(seconds));
        // Worse towards the middle, so that the nearest way out is the best.
        if (distance < danger.Radius) harm += danger.Weight * (1.3f - distance / danger.Radius);
    }
    return harm;
}

float GainAlong(std::span<const Vec2> path, std::span<const Prize> prizes, float reach) {
    float gain = 0;
    for (const Prize& prize : prizes) {
        // Each prize counts once, at its best point, so lingering beside it earns nothing more.
        // Earlier points weigh more, which favours the quicker way.
        float best = 0;
        float weight = 1;
        for (const Vec2& point : path) {
            const float miss = glm::distance(point, prize.Position) - reach;
            // Full worth within reach, 0.35 just outside it and 0.175 at 4 beyond, before the
            // weight of the step.
            best = std::max(best, weight * (miss < 0 ? 1 : LureShare * LureDistance / (LureDistance + miss)));
            weight *= Foresight;
        }
        gain += best * prize.Worth;
    }
    return gain;
}

}  // namespace

Vec2 Steering::Decide(const ControlledCar& car) {
    const Vec2 position = To2(car.Object().Position());
    const Sight sight = _eyes.Glance(car);
    const Goal goal = ChooseGoal(sight, position);
    // Comes after the glance and the goal, so both memories stay current while the car frees
    // itself.
    if (const auto wayOut = TryWriggleFree(position)) return _choice = *wayOut;

    Vec2 best{0};
    // Ratings are often negative, so 0 would not do as a start.
    float bestRating = std::numeric_limits<float>::lowest();
    for (const float throttle : Throttles) {
        for (int direction = 0; direction < Directions; ++direction) {
            const Vec2 choice = throttle * DirectionOfYaw(360.f * direction / Directions);
            // Repeating the last choice at full throttle earns 0.3 and reversing it loses 0.3,
            // which stops the car from wavering between nearly equal paths.
            const float rating = Rate(car, choice, sight, goal) + Steadiness * glm::dot(choice, _choice);
            if (rating > bestRating) std::tie(best, bestRating) = std::pair(choice, rating);
        }
    }
    return _choice = best;
}

Steering::Goal Steering::ChooseGoal(const Sight& sight, Vec2 position) {
    constexpr float HauntSeconds = 8;
    // Each decision moves it 1/32 of the way to the car. A visible boss sets it at once, so after
    // the fight it starts from where the boss was last seen.
    _haunt = sight.Boss.value_or(Lerp(_haunt.value_or(position), position, Interval / HauntSeconds));
    // An arena goes before a boss in sight. With both distances at 0, the pull leads to the point
    // itself.
    if (sight.Arena) return {.Point = *sight.Arena, .Weight = 0.6f};
    if (sight.Boss) return {.Point = *sight.Boss, .Nearest = 7, .Farthest = 9, .Weight = 0.4f};
    return {.Point = *_haunt, .Farthest = 12, .Weight = 0.04f};
}

float Steering::Rate(const ControlledCar& car, Vec2 choice, const Sight& sight, const Goal& goal) const {
    const float topSpeed = car.Movement()->MaxMotorSpeed();
    Vec2 position = To2(car.Object().Position());
    float yaw = YawOf(To2(car.Object().Forward()));
    float speed = car.Movement()->CurrentSpeed();

    std::array<Vec2, PathSteps> path;
    float cost = 0;
    float weight = 1;
    for (int step = 0; step < PathSteps; ++step, weight *= Foresight) {
        speed = MoveTowards(speed, glm::length(choice) * topSpeed, Acceleration * StepSeconds);
        // At most 42 degrees in a step at top speed and none at a standstill. The top speed is a
        // divisor, so it has to be above 0.
        const float largestTurn = TurnRate * StepSeconds * Clamp01(speed / topSpeed);
        const float turn = std::clamp(DeltaAngle(yaw, YawOf(choice)), -largestTurn, largestTurn);
        // Half the turn gives the mean heading of the step, which approximates the arc.
        const Vec2 heading = DirectionOfYaw(yaw + turn / 2);
        yaw += turn;

        const Vec2 next = position + heading * speed * StepSeconds;
        // The test reaches beyond the car's middle to its nose. A blocked car stays in place but
        // keeps turning, so later steps can lead away from the wall.
        if (_eyes.IsBlocked(position, next + heading * HalfLength)) {
            cost += weight * CrashCost;
        } else {
            position = next;
        }
        path[step] = position;

        const float distance = glm::distance(position, goal.Point);
        // Only the distance outside the ring costs: 5 from a boss is 2 short of 7 and costs 0.8
        // before the step's weight.
        cost += weight * goal.Weight * std::abs(distance - std::clamp(distance, goal.Nearest, goal.Farthest));
        cost += weight * HarmAt(position, (step + 1) * StepSeconds, sight.Dangers);
    }
    // Prizes within the magnet's radius count as reached, so the path need not run over them.
    const float reach =
        car.CurrentEntity().GetPropertyGroup(PropertyGroupId::Magnet).Get<float>(PropertyId::CastRadius);
    return PrizeWeight * GainAlong(path, sight.Prizes, reach) - cost;
}

std::optional<Vec2> Steering::TryWriggleFree(Vec2 position) {
    constexpr float Progress = 3;
    constexpr int Patience = 6;
    constexpr int DecisionsPerTry = 4;
    /// The golden angle, which never tries a direction twice.
    constexpr float TurnPerTry = 137.5f;
    if (glm::distance(position, _lastProgress) > Progress) {
        _lastProgress = position;
        _stuckDecisions = 0;
    }
    // The sixth decision in a row without headway gives 0 and so the first try, after about 1.5
    // seconds. Each try is then held for four decisions before the next turn.
    const int overdue = ++_stuckDecisions - Patience;
    if (overdue < 0) return std::nullopt;
    return overdue % DecisionsPerTry == 0 ? DirectionOfYaw(YawOf(_choice) + TurnPerTry) : _choice;
}

}  // namespace playtest
