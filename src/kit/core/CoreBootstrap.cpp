/*
 * Builds the kit at the moment the application's container is about to be installed. OnCreate
 * finds the configuration, makes the parent for dialogs and subscribes; the pre-install handler
 * then constructs Core and completes the dialog canvas.
 */
#include "kit/core/CoreBootstrap.h"

#include "engine/canvas/Canvas.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "kit/core/Core.h"
#include "kit/core/UIResizer.h"

namespace kit {

void CoreBootstrap::OnCreate() {
    // Returning here keeps a duplicate from subscribing, which would build a second Core.
    if (_instance) return Object().Destroy();
    _instance = this;
    _config = &Resources::Get<MorvanthCoreKitConfig>(MorvanthCoreKitConfig::ResourceName);
    CreateDialogParent();
    World::Get<Scenes>().PreInstall.SubscribeOnce(this, &CoreBootstrap::OnApplicationContainerPreInstall);
    Core::PostInitialized().Subscribe(this, &CoreBootstrap::OnApplicationContainerPostInstall);
    Object().KeepAcrossScenes();
}

// Just the bare rectangle, because Core needs it as an argument; the canvas follows in
// SetupDialogParent.
void CoreBootstrap::CreateDialogParent() {
    _rectForDialogs = Object().AddChild("DialogCanvas");
    _rectForDialogs->Add<RectTransform>();
}

void CoreBootstrap::SetupDialogParent() {
    _rectForDialogs->Add<Canvas>({.SortingOrder = _config->DialogsSettings.DialogSortingOrder});
    _rectForDialogs->Add<UIResizer>().SetupCanvas();
}

void CoreBootstrap::OnApplicationContainerPreInstall(Container& container) {
    // As the container's first possession, Core outlives every service that uses the kit.
    container.Own(std::make_unique<Core>(*_config, _settings.Setup, container, Object(), *_rectForDialogs));
    SetupDialogParent();
}

// PostInitialized is raised inside Core's constructor, so this runs before SetupDialogParent.
void CoreBootstrap::OnApplicationContainerPostInstall() {
    Scenes& scenes = World::Get<Scenes>();
    if (_settings.LoadFromInitialScene && scenes.ActiveIndex() != 0u) scenes.Load(size_t{0});
}

}  // namespace kit
