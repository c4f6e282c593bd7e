/*
 * Defines the cards a player can be offered behind one interface, so that dialogs can show and
 * return them without knowing their kind. A card carries what it displays and a link to what it
 * changes; nothing happens until ApplyReward is called. Offers are shared as pointers to const,
 * and the reward changes the linked ability, counter or car, not the card itself.
 */
#pragma once

#include "engine/core/Ref.h"
#include "model/counters/CountService.h"
#include "model/entity/PropertyGroup.h"
#include "model/levels/InRaceRewardHandlerConfig.h"

namespace gameplay {

class PlayerControlledObject;

/// One offer of a level-up or of a crystal. Its texts are translated already.
class IInRaceRewardCardSource {
public:
    virtual ~IInRaceRewardCardSource() = default;

    virtual AssociatedGroupColor CardGroupColor() const = 0;
    virtual std::string Icon() const = 0;
    virtual std::string NameKey() const = 0;
    virtual std::string Description() const = 0;
    // Const because a card holds no state of its own that changes. Nothing here guards against a
    // second call, which would grant an ability level or a resource again.
    virtual void ApplyReward() const = 0;
};

using CardOffers = std::vector<std::shared_ptr<const IInRaceRewardCardSource>>;

/// The next level of an ability, described as it stood when it was offered.
class AbilityCardSource final : public IInRaceRewardCardSource {
public:
    explicit AbilityCardSource(model::PropertyGroup& group);

    AssociatedGroupColor CardGroupColor() const override { return _config.GroupColor(); }
    std::string Icon() const override { return _config.Icon; }
    std::string NameKey() const override { return _name; }
    std::string Description() const override { return _description; }
    // Raises the live group by one level from wherever it stands now, which may be above the level
    // the card shows.
    void ApplyReward() const override { _group->AppendLevel(); }

    // The level before the reward: a card offered at level 2 still returns 2 after it has been
    // applied.
    int Level() const { return _level; }
    int MaxLevel() const { return _config.MaxLevel; }
    // Lets InRaceRewardHandler recognise which group a chosen card belongs to and record it as
    // owned.
    model::PropertyGroup& PropertyGroup() const { return *_group; }

private:
    Ref<model::PropertyGroup> _group;
    // A reference, not a copy: the group's config must outlive the card.
    const PropertyGroupConfig& _config;
    std::string _name;
    std::string _description;
    int _level;
};

/// An amount of a resource.
class ResourceCardSource final : public IInRaceRewardCardSource {
public:
    ResourceCardSource(const InRaceRewardHandlerConfig::ResourceCard& config, CountService& resources)
        : _config(config), _resources(resources) {}

    AssociatedGroupColor CardGroupColor() const override { return _config.Color; }
    std::string Icon() const override { return _config.Countable->Icon; }
    std::string NameKey() const override;
    std::string Description() const override;
    // Goes through the counter in CountService, so the amount is added to whatever the counter
    // holds at that moment.
    void ApplyReward() const override { _resources.Get(*_config.Countable).Append(_config.Amount); }

private:
    // The card holds its own copy of the settings and does not depend on the handler that made it.
    InRaceRewardHandlerConfig::ResourceCard _config;
    CountService& _resources;
};

/// A full repair.
class RecoverHealthCardSource final : public IInRaceRewardCardSource {
public:
    RecoverHealthCardSource(InRaceRewardHandlerConfig::RecoverHealthCard config, PlayerControlledObject& player);

    AssociatedGroupColor CardGroupColor() const override { return _config.Color; }
    std::string Icon() const override { return _config.Icon; }
    std::string NameKey() const override;
    std::string Description() const override;
    void ApplyReward() const override;

private:
    InRaceRewardHandlerConfig::RecoverHealthCard _config;
    // Held as a Ref because the card may outlast the player; ApplyReward looks the player up at
    // the time of the call.
    Ref<PlayerControlledObject> _player;
};

}  // namespace gameplay
