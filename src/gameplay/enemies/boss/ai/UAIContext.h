#pragma once

#include <any>
#include <map>
#include "engine/core/Ref.h"

namespace gameplay {

/// The blackboard from which a boss's behaviours read who they are and whom they fight.
class UAIContext {
public:
    /// "Enemy" is the boss's enemy: the player's car.
    enum class PropId { None = 0, SelfEntity = 1, SelfTransform = 2, EnemyTransform = 3, EnemyRigidbody = 4 };

    explicit UAIContext(std::string masterName) : _masterName(std::move(masterName)) {}

    /// Throws unless the entry is a living T.
    template <class T>
    T& Get(PropId propertyId) const {
        const auto entry = _properties.find(propertyId);
        const auto* value = entry == _properties.end() ? nullptr : std::any_cast<Ref<T>>(&entry->second);
        if (!value || !*value) ThrowMissing(propertyId);
        return **value;
    }

    /// Throws when there is such an entry already.
    template <class T>
    void Add(PropId propertyId, T* value) {
        if (_properties.contains(propertyId)) throw std::invalid_argument("The context has that property already");
        Set(propertyId, value);
    }

    template <class T>
    void Set(PropId propertyId, T* value) {
        _properties[propertyId] = Ref<T>(value);
    }

private:
    [[noreturn]] void ThrowMissing(PropId propertyId) const;

    std::string _masterName;
    std::map<PropId, std::any> _properties;
};

/// What a behaviour sees of the agent that runs it.
class IUAIAgent {
public:
    virtual const UAIContext& Context() const = 0;

protected:
    ~IUAIAgent() = default;
};

}  // namespace gameplay
