#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// The parts of one frame, in their order.
enum class Phase {
    SceneLoad,
    Input,
    BeforeSteps,
    // These three run once for every physics step that is due.
    FixedUpdate,
    Simulation,
    StepTasks,
    AfterSteps,
    Update,
    Tasks,
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    /// What follows from the finished frame and needs no GL: visibility, particles, layout, sound.
    Presentation,
    Destruction,
    // These run only in a frame that is drawn, with a GL context current. They never change the game.
    BeforeDraw,
    DrawWorld,
    DrawCanvas,
    DrawOverlay,
    Count
};

/// A part of the engine that exists once per world and is made at its first use: see World::Get.
class System : public Tracked {};

struct WorldOptions {
    std::filesystem::path AssetsDir;
    /// Where saves and preferences live.
    std::filesystem::path DataDir;
    uint64_t Seed = 1;
    /// When set, the wall clock starts here, in UTC, and moves only with the frames.
    std::optional<int64_t> SimulatedStartTicks;
};

/// One running application: its frame loop and the engine's systems. One world exists at a time.
class World {
public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// The current world's system of this type.
    template <std::derived_from<System> T>
    static T& Get() {
        if (T* system = Find<T>()) return *system;
        return static_cast<T&>(Current().Adopt(TypeIndex<System>::Of<T>(), std::make_unique<T>()));
    }

    /// Like Get, but null while nothing has needed the system.
    template <std::derived_from<System> T>
    static T* Find() {
        const size_t index = TypeIndex<System>::Of<T>();
        return index < _systemsByType.size() ? static_cast<T*>(_systemsByType[index]) : nullptr;
    }

    /// Raised in every frame when its turn comes.
    static Event<>& At(Phase phase) { return Current()._phases[static_cast<size_t>(phase)]; }

    const WorldOptions& Options() const { return _options; }

    /// Runs one frame, `elapsed` real seconds after the last.
    void Tick(double elapsed);
    void Draw();
    /// Lets real time pass without a frame, as it does while the application is suspended.
    void Idle(double elapsed);

    /// Raised first when the world ends, while everything still exists.
    Event<> Quitting;
    /// Raised next, to take down the scene's objects and the containers while the systems still exist.
    Event<> TearingDown;

private:
    System& Adopt(size_t typeIndex, std::unique_ptr<System> system);
    void Run(Phase first, Phase last);

    static inline std::vector<System*> _systemsByType;

    WorldOptions _options;
    std::array<Event<>, static_cast<size_t>(Phase::Count)> _phases;
    std::vector<std::unique_ptr<System>> _systems;
};

}  // namespace engine
