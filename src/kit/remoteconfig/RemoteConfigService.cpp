/*
 * Runs the remote configuration's start-up as one chain of tasks: defaults, fetch, activation.
 * Each step is awaited before the next begins, and an exception in one keeps the later ones from
 * running.
 */
#include "kit/remoteconfig/RemoteConfigService.h"

#include "foundation/text/DateTimeExtensions.h"

namespace kit {
namespace {

// Turns the one field that the entry's type selects into text, so a Long of 5 becomes "5" and a
// Bool becomes "true" or "false". A type outside the enumeration falls through the switch and
// throws.
RemoteValue ValueOf(const RemoteConfigDefault& entry) {
    switch (entry.Type) {
        case ValType::Bool: return {fmt::format("{}", entry.BoolValue)};
        case ValType::Long: return {fmt::format("{}", entry.LongValue)};
        case ValType::Double: return {fmt::format("{}", entry.DoubleValue)};
        case ValType::String: return {entry.StringValue};
        case ValType::Json: return {entry.JsonValue};
    }
    throw std::out_of_range(fmt::format("The type of the default '{}' is out of range", entry.Name));
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigServiceConfig config, IRemoteConfigClient& client)
    : _config(std::move(config)), _client(client) {
    _startUp.Run(StartUp());
}

Task RemoteConfigService::StartUp() {
    co_await SetDefaults();
    // Checked after the defaults are handed over, so a bad strategy stops the fetch and activation
    // but leaves the defaults in place.
    if (!IsEnumMember(_config.LoadingStrategy)) throw std::out_of_range("The loading strategy is out of range");
    co_await Fetch();
    co_await Activate();
}

Task RemoteConfigService::SetDefaults() {
    Report("Setup defaults started");
    RemoteValues defaults;
    for (const RemoteConfigDefault& entry : _config.Values) {
        // emplace refuses a name that is already there, so a duplicate throws before the client
        // receives any default.
        if (!defaults.emplace(entry.Name, ValueOf(entry)).second) {
            throw std::invalid_argument(fmt::format("There are two defaults named '{}'", entry.Name));
        }
    }
    co_await _client.SetDefaults(std::move(defaults));
    Report("Setup defaults completed");
}

Task RemoteConfigService::Fetch() {
    Report("Fetching started");
    co_await _client.Fetch(_config.CacheExpirationInSeconds);
    // An unsuccessful status is only reported; StartUp still goes on to Activate.
    if (const FetchStatus status = _client.LastFetchStatus(); status != FetchStatus::Success) {
        Report(fmt::format("Fetching data was unsuccessful\nLastFetchStatus: {}", EnumName(status)), LogLevel::Error);
    } else {
        Report(fmt::format("Fetching successfully completed. {}", LastFetchTime()));
    }
}

Task RemoteConfigService::Activate() {
    const bool isNew = co_await _client.Activate();
    Report(fmt::format("{} data loaded and ready for use. Last fetch time {}.", isNew ? "Remote" : "Hashed",
                       LastFetchTime()));
}

std::string RemoteConfigService::LastFetchTime() const {
    return DateTimeExtensions::ToSerializedString(_client.LastFetchTime());
}

void RemoteConfigService::Report(std::string_view message, LogLevel level) const {
    // With logging switched off, error reports are dropped too.
    if (_config.IsLoggingEnabled) Log::Write(level, fmt::format("[RemoteConfig] {}", message));
}

}  // namespace kit
