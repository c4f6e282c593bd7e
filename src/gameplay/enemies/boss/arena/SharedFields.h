#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/GroundDecal.h"
#include "foundation/relays/ColliderEventsHandler.h"
#include "gameplay/enemies/StateMachine.h"
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"
#include "gameplay/enemies/boss/arena/DoubleClickArea.h"
#include "gameplay/enemies/boss/arena/PreviewBoss.h"
#include "gameplay/health/HealthBar.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/hud/ItemsVisibilityController.h"
#include "gameplay/run/plan/GameMaster.h"

namespace gameplay {

/// The parts of an arena's template.
struct ArenaParts {
    Ref<UAIAgentBoss> Boss;
    Ref<HealthBar> BossHealthBar;
    std::vector<Ref<MeshRenderer>> BossRenderers;
    /// Has the group HealthBar.
    Ref<ItemsVisibilityController> BossFightUIItemsVisibility;
    /// One unit long along its x axis; its z axis points out of the arena.
    Template FenceTemplate;
    Ref<SceneObject> FenceParent;
    /// On an object with a box.
    Ref<ColliderEventsHandler> PlayerInsideTrigger;
    /// Shows the waiting player where the fence will stand.
    Ref<GroundDecal> Outline;
    Ref<PreviewBoss> Preview;
    Ref<VirtualCamera> BossCamera;
    /// Takes a wider view during the battle. It follows FightFocus, which is held between the car and the boss.
    Ref<VirtualCamera> FightCamera;
    Ref<SceneObject> FightFocus;
    Ref<DoubleClickArea> SkipIntroArea;
    Template PointerTemplate;
};

/// What an arena shares with its states. When the scene is unloaded, the services may go before the arena.
struct SharedFields : ArenaParts {
    Ref<ItemsVisibilityController> Hud;
    Ref<ISceneObjectPool> Pool;
    Ref<foundation::PauseService> PauseService;
    Ref<PlayerControls> Player;
    Ref<gameplay::GameMaster> GameMaster;
    const PlanBossPartConfig* PartConfig = nullptr;
    IStateSwitcher* StateSwitcher = nullptr;
};

}  // namespace gameplay
