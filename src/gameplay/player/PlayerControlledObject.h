#pragma once

#include "engine/scene/Component.h"
#include "gameplay/player/movement/IControlledMovement.h"
#include "model/entity/Entity.h"

namespace gameplay {

class InRaceRewardHandler;

/// Whatever the player steers in a run. It owns the player's entity for that run.
class PlayerControlledObject : public Component {
public:
    PlayerControlledObject();
    ~PlayerControlledObject() override;

    Entity& CurrentEntity() const { return *_entity; }
    gameplay::InRaceRewardHandler& InRaceRewardHandler() const { return *_inRaceRewardHandler; }
    virtual SceneObject& Transform() const { return Object(); }
    /// Null for an object that tells nothing of its movement.
    virtual IControlledMovement* Movement() const = 0;
    virtual bool IsDead() const = 0;
    /// What is shown before a level-up's cards are offered.
    virtual Task BeforeEntityLevelRaised() { co_return; }

    Event<> Died;
    Event<> Revived;
    Event<> Destroyed;

protected:
    void Inject(Container& container) override;

private:
    std::unique_ptr<Entity> _entity;
    std::unique_ptr<gameplay::InRaceRewardHandler> _inRaceRewardHandler;
};

}  // namespace gameplay
