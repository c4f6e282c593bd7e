#include "engine/scene/Scenes.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

Scenes::Scenes() {
    World::At(Phase::SceneLoad).Subscribe(this, &Scenes::LoadRequested);
    World::Get<SceneGraph>().Emptied.Subscribe(this, [this] {
        _sceneContainer.reset();
        _applicationContainer.reset();
    });
}

void Scenes::Add(SceneDefinition scene) {
    _scenes.push_back(std::move(scene));
}

void Scenes::AddApplicationInstaller(Installer installer) {
    _applicationInstallers.push_back(std::move(installer));
}

void Scenes::Load(std::string_view name) {
    Load(IndexOf(name));
}

void Scenes::Load(size_t index) {
    if (index >= _scenes.size()) throw std::out_of_range(fmt::format("There is no scene with index {}", index));
    _requested = index;
}

Task Scenes::LoadAsync(std::string name) {
    Load(name);
    co_await WaitWhile([this] { return _requested.has_value(); });
}

void Scenes::LoadNow(std::string_view name) {
    Replace(IndexOf(name));
}

std::string Scenes::ActiveName() const {
    return _active ? _scenes[*_active].Name : "";
}

Container& Scenes::ApplicationContainer() {
    if (!_applicationContainer) {
        _applicationContainer = std::make_unique<Container>();
        PreInstall.Raise(*_applicationContainer);
        _applicationContainer->Install(_applicationInstallers);
    }
    return *_applicationContainer;
}

Container& Scenes::SceneContainer() {
    return _sceneContainer ? *_sceneContainer : ApplicationContainer();
}

size_t Scenes::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &SceneDefinition::Name);
    if (found == _scenes.end()) throw std::out_of_range(fmt::format("There is no scene named '{}'", name));
    return static_cast<size_t>(found - _scenes.begin());
}

void Scenes::LoadRequested() {
    if (const auto index = std::exchange(_requested, std::nullopt)) Replace(*index);
}

void Scenes::Replace(size_t index) {
    auto& graph = World::Get<SceneGraph>();
    graph.Clear(false);
    _sceneContainer.reset();
    graph.Clear(false);

    const SceneDefinition scene = _scenes[index];
    _active = index;
    detail::CurrentClock.LevelLoadedAt = Time::Now();
    LevelClockRestarted.Raise();
    for (const Template& early : scene.EarlyObjects) early.Build().SetActive(true);
    _sceneContainer = std::make_unique<Container>(&ApplicationContainer());
    _sceneContainer->Install(scene.Installers);
    for (const Template& object : scene.Objects) _sceneContainer->Instantiate(object);
    SceneLoaded.Raise(scene.Name);
}

}  // namespace engine
