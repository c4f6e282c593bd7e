#pragma once

#include "engine/scene/Component.h"
#include "kit/core/CoreSetup.h"

namespace kit {

struct MorvanthCoreKitConfig;

/// The program's entry, among a scene's early objects: it builds Core and the dialog canvas when the application's
/// container is built. The first one outlives every scene; a later one destroys itself.
class CoreBootstrap final : public Component {
public:
    struct Settings {
        /// Goes to the first scene when the game was started in another.
        bool LoadFromInitialScene = true;
        CoreSetup Setup;
    };
    explicit CoreBootstrap(Settings settings) : _settings(std::move(settings)) {}

    static CoreBootstrap* Instance() { return _instance.Get(); }

private:
    void OnCreate() override;
    void CreateDialogParent();
    void SetupDialogParent();
    void OnApplicationContainerPreInstall(Container& container);
    void OnApplicationContainerPostInstall();

    static inline Ref<CoreBootstrap> _instance;

    Settings _settings;
    const MorvanthCoreKitConfig* _config = nullptr;
    Ref<SceneObject> _rectForDialogs;
};

}  // namespace kit
