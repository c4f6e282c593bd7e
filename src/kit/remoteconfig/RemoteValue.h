#pragma once

namespace kit {

/// A configuration value, which is a text that can be read as other things. What does not fit reads as false or 0.
struct RemoteValue {
    std::string StringValue;

    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;

    bool operator==(const RemoteValue&) const = default;
};

using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

}  // namespace kit
