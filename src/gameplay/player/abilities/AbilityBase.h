#pragma once

#include "foundation/pause/PauseService.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "kit/audio/AudioService.h"
#include "model/entity/Entity.h"
#include "model/entity/PropertyHandler.h"

namespace gameplay {

/// Something that runs while its component is enabled, its property group is active and the game is not paused.
class AbilityBase : public PropertyHandler, public IPauseHandler {
public:
    using PropertyHandler::PropertyHandler;

    void SetPaused(bool isPaused) override;
    bool IsPaused() const { return _isPaused; }
    bool CanActivate() const { return Group().IsActive() && !_isPaused; }

protected:
    /// Starts what the ability does. It never comes during a pause, nor twice without a Deactivate in between.
    virtual void Activate() = 0;
    /// Ends it. This may also come when nothing runs.
    virtual void Deactivate() = 0;

    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<PauseService> _pauseService;
    Ref<ISceneObjectPool> _scenePool;
    Ref<AudioService> _audioService;
    Ref<AudioPlayer3D> _audioPlayer3D;
    /// For a looping sound of the ability's own; the base never touches it.
    Ref<IPlayer3DAgent> _workPlayer3DAgent;

private:
    void ActivateIfIdle();
    void DeactivateNow();

    /// A pooled enemy is bound anew for each life, so this may not be the bound group any more.
    Ref<PropertyGroup> _watchedGroup;
    bool _isPaused = false;
    bool _isActivated = false;
};

}  // namespace gameplay
