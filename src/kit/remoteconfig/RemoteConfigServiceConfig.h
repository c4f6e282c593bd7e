#pragma once

#include "engine/core/NamedEnum.h"
#include "kit/core/ServiceConfigBase.h"

namespace kit {

NAMED_ENUM(LoadStrategy, LoadThenActivate, ActivateThenLoad);
NAMED_ENUM(ValType, Bool, Long, Double, String, Json);

/// The value of one key until a remote one is activated; its type says which of the values counts.
struct RemoteConfigDefault {
    std::string Name;
    ValType Type = ValType::Bool;
    std::string Description;
    bool BoolValue = false;
    int64_t LongValue = 0;
    double DoubleValue = 0;
    std::string StringValue;
    std::string JsonValue;
};

/// The remote configuration's section of the kit's configuration.
struct RemoteConfigServiceConfig : ServiceConfigBase {
    /// Both fetch first and activate then.
    LoadStrategy LoadingStrategy = LoadStrategy::LoadThenActivate;
    float CacheExpirationInSeconds = 0;
    bool IsLoggingEnabled = false;
    std::vector<RemoteConfigDefault> Values;
};

}  // namespace kit
