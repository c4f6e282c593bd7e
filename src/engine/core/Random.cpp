/*
 * Generates repeatable random numbers by stepping a 64-bit state and mixing its bits (SplitMix64),
 * and shapes them into ranges and points. The Random functions share one stream, kept by the world
 * and seeded from its options, so each extra draw shifts all later results.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

uint64_t RandomStream::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the top 24 are used; all ones give exactly 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span of two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    // Equal bands of height have equal area on a sphere, so a uniform height gives uniform points.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace {
struct GameRandom : System {
    RandomStream Stream{World::Current().Options().Seed};
};
}  // namespace

RandomStream& Random::Stream() {
    return World::Get<GameRandom>().Stream;
}
float Random::Value() {
    return Stream().Value();
}
float Random::Range(float min, float max) {
    return Stream().Range(min, max);
}
int Random::Range(int min, int max) {
    return Stream().Range(min, max);
}
Vec2 Random::InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
Vec3 Random::InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
Vec3 Random::OnUnitSphere() {
    return Stream().OnUnitSphere();
}

}  // namespace engine
