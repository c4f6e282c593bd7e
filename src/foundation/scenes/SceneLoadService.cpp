/*
 * Runs each scene change as a coroutine that raises its events between the steps.
 */
#include "foundation/scenes/SceneLoadService.h"

#include "engine/scene/Scenes.h"

namespace foundation {

void SceneLoadService::LoadScene(std::string sceneName, std::any args, bool withCurtain) {
    _args = std::move(args);
    // A missing curtain turns the flag off here, so Load can use `_curtain` without checking it.
    _loads.Run(Load(std::move(sceneName), withCurtain && _curtain));
}

Task SceneLoadService::Load(std::string sceneName, bool withCurtain) {
    LoadSceneRequestReceived.Raise();
    if (withCurtain) co_await _curtain->Show();
    LoadCurtainShown.Raise();
    co_await World::Get<Scenes>().LoadAsync(sceneName);
    SceneLoaded.Raise(sceneName);
    // Not awaited, so the last event does not wait for the animation.
    if (withCurtain) _loads.Run(_curtain->Hide());
    LoadCurtainHidden.Raise();
}

}  // namespace foundation
