/*
 * Serves remote configuration from a local file in three stages. SetDefaults supplies fallbacks,
 * Fetch reads the file into a waiting set, and Activate makes that set current. Keys and GetValue
 * see only the activated values and the defaults, so a fetch changes nothing for readers until
 * Activate runs.
 */
#include "services/local/FileRemoteConfigClient.h"

#include <ranges>

#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace services {
namespace {

// A missing file and malformed JSON give the same empty result, which Fetch turns into a failure.
std::optional<RemoteValues> ReadValues() try {
    const std::optional<std::string> text = ReadFile(DataPath("remote-config.json"));
    if (!text) return std::nullopt;
    const Json json = Json::Parse(*text);
    RemoteValues values;
    for (const Json& member : json.Members()) {
        // Text is kept without its quotes, anything else as JSON: true becomes the text "true".
        values[member.Key()] = {member.IsString() ? member.AsString() : member.Dump()};
    }
    return values;
} catch (const JsonError&) {
    return std::nullopt;
}

}  // namespace

Task FileRemoteConfigClient::SetDefaults(RemoteValues defaults) {
    _defaults = std::move(defaults);
    co_return;
}

Task FileRemoteConfigClient::Fetch(float cacheExpiration) {
    co_await NextFrame();
    const double age = static_cast<double>(Time::UtcTicks() - _lastFetchTime) / Time::TicksPerSecond;
    // With an expiration of 3600, a fetch 10 seconds after a success keeps the values. After a
    // failure the file is always read again.
    if (_status == FetchStatus::Success && age < cacheExpiration) co_return;

    std::optional<RemoteValues> values = ReadValues();
    _status = values ? FetchStatus::Success : FetchStatus::Failure;
    // Earlier values and their fetch time survive a failed read.
    if (!values) co_return;
    _fetched = std::move(*values);
    _lastFetchTime = Time::UtcTicks();
}

TaskOf<bool> FileRemoteConfigClient::Activate() {
    // True only when the values differ from those active before.
    co_return std::exchange(_activated, _fetched) != _fetched;
}

std::vector<std::string> FileRemoteConfigClient::Keys() const {
    std::vector<std::string> keys;
    // The union needs both key ranges sorted, and lists a key found in both once.
    std::ranges::set_union(std::views::keys(_activated), std::views::keys(_defaults), std::back_inserter(keys));
    return keys;
}

RemoteValue FileRemoteConfigClient::GetValue(std::string_view key) const {
    for (const RemoteValues* values : {&_activated, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace services
