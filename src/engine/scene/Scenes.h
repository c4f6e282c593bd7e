#pragma once

#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"

namespace engine {

struct SceneDefinition {
    std::string Name;
    /// Made first, uninjected, even before the application's container exists.
    std::vector<Template> EarlyObjects;
    /// They fill the scene's own container.
    std::vector<Installer> Installers;
    /// Instantiated through that container, after its eager bindings.
    std::vector<Template> Objects;
};

/// The game's scenes, the one that is loaded, and the containers of the application and of that scene.
class Scenes : public System {
public:
    Scenes();

    /// A scene's index is its place in the order of adding.
    void Add(SceneDefinition scene);
    void AddApplicationInstaller(Installer installer);

    /// Replaces the current scene at the start of the next frame. An unknown scene throws at once.
    void Load(std::string_view name);
    void Load(size_t index);
    /// Like Load, and ends when the scene is there.
    Task LoadAsync(std::string name);
    /// Loads on the spot, and lets errors out. Only for use between frames.
    void LoadNow(std::string_view name);

    /// Empty before the first load.
    std::string ActiveName() const;
    std::optional<size_t> ActiveIndex() const { return _active; }

    /// Built at its first use, which is normally the first scene's load.
    Container& ApplicationContainer();
    /// The current scene's container; the application's while there is no scene.
    Container& SceneContainer();

    /// Raised once with the application's new container, before its installers run.
    Event<Container&> PreInstall;
    /// Raised when the old scene is gone and nothing of the new one is made yet.
    Event<> LevelClockRestarted;
    Event<const std::string&> SceneLoaded;

private:
    size_t IndexOf(std::string_view name) const;
    void LoadRequested();
    void Replace(size_t index);

    std::vector<SceneDefinition> _scenes;
    std::vector<Installer> _applicationInstallers;
    std::optional<size_t> _active;
    std::optional<size_t> _requested;
    std::unique_ptr<Container> _applicationContainer;
    std::unique_ptr<Container> _sceneContainer;
};

}  // namespace engine
