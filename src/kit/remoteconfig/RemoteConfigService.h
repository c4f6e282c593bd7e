#pragma once

#include "engine/core/Log.h"
#include "kit/remoteconfig/IRemoteConfigClient.h"
#include "kit/remoteconfig/RemoteConfigServiceConfig.h"

namespace kit {

/// Hands the client its defaults, fetches the remote values and activates them. Nothing waits for it.
class RemoteConfigService {
public:
    RemoteConfigService(RemoteConfigServiceConfig config, IRemoteConfigClient& client);

private:
    Task StartUp();
    Task SetDefaults();
    Task Fetch();
    Task Activate();
    std::string LastFetchTime() const;
    void Report(std::string_view message, LogLevel level = LogLevel::Info) const;

    RemoteConfigServiceConfig _config;
    IRemoteConfigClient& _client;
    TaskScope _startUp;
};

}  // namespace kit
