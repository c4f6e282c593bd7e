#pragma once

#include "engine/async/Task.h"
#include "engine/core/NamedEnum.h"
#include "kit/remoteconfig/RemoteValue.h"

namespace kit {

NAMED_ENUM(FetchStatus, Pending, Success, Failure);

/// Whoever supplies the remote configuration. Game code asks it directly for a value by its key.
class IRemoteConfigClient {
public:
    virtual ~IRemoteConfigClient() = default;

    virtual Task SetDefaults(RemoteValues defaults) = 0;
    /// Values fetched less than that many seconds ago are not fetched again.
    virtual Task Fetch(float cacheExpiration) = 0;
    /// Puts the fetched values to use; false when there are no new ones.
    virtual TaskOf<bool> Activate() = 0;

    virtual FetchStatus LastFetchStatus() const = 0;
    /// Of the last successful fetch, in UTC ticks.
    virtual int64_t LastFetchTime() const = 0;

    /// In alphabetical order.
    virtual std::vector<std::string> Keys() const = 0;
    /// The activated value, or else the default, or else an empty one.
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};

}  // namespace kit
