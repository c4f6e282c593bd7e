/*
 * Interprets the stored text anew on each call, without throwing.
 */
#include "kit/remoteconfig/RemoteValue.h"

#include <charconv>

namespace kit {
namespace {

template <class Number>
Number Parse(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    // The whole text must be consumed: "12" gives 12, while "12px" stops early and gives 0. An
    // out-of-range number leaves the initial 0 untouched.
    return std::from_chars(text.data(), end, number).ptr == end ? number : Number{};
}

}  // namespace

bool RemoteValue::BooleanValue() const {
    return StringValue == "true" || StringValue == "1";
}

int64_t RemoteValue::LongValue() const {
    return Parse<int64_t>(StringValue);
}

double RemoteValue::DoubleValue() const {
    return Parse<double>(StringValue);
}

}  // namespace kit
