#pragma once

#include "kit/remoteconfig/IRemoteConfigClient.h"

namespace services {

/// Fetches from remote-config.json in the data folder, one object of keys and values. Without it a fetch fails.
class FileRemoteConfigClient final : public IRemoteConfigClient {
public:
    Task SetDefaults(RemoteValues defaults) override;
    Task Fetch(float cacheExpiration) override;
    TaskOf<bool> Activate() override;

    FetchStatus LastFetchStatus() const override { return _status; }
    int64_t LastFetchTime() const override { return _lastFetchTime; }

    std::vector<std::string> Keys() const override;
    RemoteValue GetValue(std::string_view key) const override;

private:
    RemoteValues _defaults;
    RemoteValues _fetched;
    RemoteValues _activated;
    FetchStatus _status = FetchStatus::Pending;
    int64_t _lastFetchTime = 0;
};

}  // namespace services
