/*
 * Runs the frame loop and keeps the engine's systems. Tick advances the shared clock and raises
 * the phases in order, with the fixed steps in the middle; Draw raises the drawing phases without
 * touching the clock. Systems join at first use and leave in the reverse order when the world
 * ends.
 */
#include "engine/core/World.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

/// After a stall the game slows down rather than catching up with a burst of steps.
constexpr double LongestFrame = 0.1;
constexpr double StepLength = 0.02;
/// Keeps a step that is due exactly now from slipping to the next frame by rounding.
constexpr double StepTolerance = 1e-7;

World* current = nullptr;

}  // namespace

World::World(WorldOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("Another world is still running");
    current = this;
    detail::CurrentClock = {};
}

World::~World() {
    Quitting.Raise();
    TearingDown.Raise();
    while (!_systems.empty()) {
        std::unique_ptr system = std::move(_systems.back());
        _systems.pop_back();
        System* const address = system.get();
        // The system stays in _systemsByType until its destructor has run, so Find still gives it
        // meanwhile. One whose constructor gets another is adopted after it and so goes first.
        system.reset();
        std::ranges::replace(_systemsByType, address, nullptr);
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("No world is running");
    return *current;
}

void World::Tick(double elapsed) {
    Clock& clock = detail::CurrentClock;
    const double unscaled = std::min(elapsed, LongestFrame);
    // Fixed before any phase runs, so a scale changed during the frame counts from the next one.
    const double delta = unscaled * clock.Scale;
    const double now = clock.Scaled + delta;
    const auto setGameTime = [&](double time, double length) {
        clock.Scaled = time;
        clock.Delta = static_cast<float>(length);
    };

    ++clock.Frame;
    clock.Real += elapsed;
    clock.UnscaledDelta = static_cast<float>(unscaled);
    clock.Delta = static_cast<float>(delta);
    Run(Phase::SceneLoad, Phase::BeforeSteps);

    // Step times are multiples of the count, so rounding errors don't add up. From 0, a frame of
    // 0.05 runs steps at 0.02 and 0.04, and StepFraction becomes 0.05 / 0.02 - 2 = 0.5.
    while (static_cast<double>(clock.Step + 1) * StepLength <= now + StepTolerance) {
        setGameTime(static_cast<double>(++clock.Step) * StepLength, StepLength);
        Run(Phase::FixedUpdate, Phase::StepTasks);
    }

    setGameTime(now, delta);
    clock.StepFraction = static_cast<float>(std::clamp(now / StepLength - static_cast<double>(clock.Step), 0.0, 1.0));
    Run(Phase::AfterSteps, Phase::Destruction);
}

void World::Draw() {
    Run(Phase::BeforeDraw, Phase::DrawOverlay);
}

void World::Idle(double elapsed) {
    detail::CurrentClock.Real += elapsed;
}

System& World::Adopt(size_t typeIndex, std::unique_ptr<System> system) {
    if (typeIndex >= _systemsByType.size()) _systemsByType.resize(typeIndex + 1);
    _systemsByType[typeIndex] = system.get();
    return *_systems.emplace_back(std::move(system));
}

void World::Run(Phase first, Phase last) {
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) _phases[phase].Raise();
}

}  // namespace engine
