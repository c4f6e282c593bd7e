#pragma once

/// Dates and times as text in the fixed form "MM/dd/yyyy HH:mm:ss". A date and time is a count of wall-clock ticks.
namespace foundation::DateTimeExtensions {

std::string ToSerializedString(int64_t ticks);
/// Empty text gives 0, the earliest date; any other form throws.
int64_t ToDateTime(std::string_view text);

}  // namespace foundation::DateTimeExtensions
