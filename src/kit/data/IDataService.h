#pragma once

#include "engine/core/Event.h"
#include "kit/data/ProgressModel.h"

namespace kit {

/// Hands out the one instance of each model class.
class IProgressModelContainer {
public:
    virtual ~IProgressModelContainer() = default;

    /// Throws for a class that has no model.
    template <std::derived_from<ProgressModel> TModel>
    TModel& Resolve() const {
        return static_cast<TModel&>(ResolveType(typeid(TModel)));
    }

private:
    virtual ProgressModel& ResolveType(const std::type_info& type) const = 0;
};

/// The player's saved progress: `data.Models().Resolve<CountServiceModel>()`.
class IDataService : public Tracked {
public:
    virtual const IProgressModelContainer& Models() const = 0;

    /// For a service that replaces its models while the game runs; the one on local files never does.
    Event<> ModelsDataChanged;
};

}  // namespace kit
