/*
 * Converts between tick counts and fixed-form text through the chrono calendar. Parsing checks the
 * shape first, then computes the ticks, and finally formats them again to prove that the fields
 * were in range.
 */
#include "foundation/text/DateTimeExtensions.h"

#include <charconv>
#include <chrono>

#include "engine/core/Time.h"

namespace foundation::DateTimeExtensions {
namespace {

using namespace std::chrono;

// Tick 0 is this day at midnight, written "01/01/0001 00:00:00".
constexpr sys_days FirstDay = year(1) / January / 1;
// A 0 stands for any digit; the other characters must match exactly, and so must the length.
constexpr std::string_view Form = "00/00/0000 00:00:00";

bool FitsForm(std::string_view text) {
    return std::ranges::equal(text, Form, [](char actual, char wanted) {
        return wanted == '0' ? actual >= '0' && actual <= '9' : actual == wanted;
    });
}

}  // namespace

std::string ToSerializedString(int64_t ticks) {
    // The division drops any part of a second, so ticks read back from the text are those of the
    // whole second.
    const sys_seconds moment = FirstDay + seconds(ticks / Time::TicksPerSecond);
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

int64_t ToDateTime(std::string_view text) {
    if (text.empty()) return 0;
    if (FitsForm(text)) {
        const auto numberAt = [text](size_t start) {
            int number = 0;
            // Parsing stops at the first character that is not a digit, so the separators end each
            // number: in "12/31/2024 23:59:58", start 6 gives 2024.
            std::from_chars(text.data() + start, text.data() + text.size(), number);
            return number;
        };
        const sys_days date = year(numberAt(6)) / numberAt(0) / numberAt(3);
        const seconds sinceFirstDay =
            date - FirstDay + hours(numberAt(11)) + minutes(numberAt(14)) + seconds(numberAt(17));
        const int64_t ticks = sinceFirstDay.count() * Time::TicksPerSecond;
        // A field out of its range, such as the 30th of February, comes back as another text.
        if (ticks >= 0 && ToSerializedString(ticks) == text) return ticks;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a date and time of the form MM/dd/yyyy HH:mm:ss", text));
}

}  // namespace foundation::DateTimeExtensions
