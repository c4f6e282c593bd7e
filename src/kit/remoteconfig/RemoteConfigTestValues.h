/*
 * Reads five fixed keys through a client and converts each with the matching reader of
 * RemoteValue. Nothing is stored here, so each call asks the client again and follows whatever it
 * holds at that moment.
 */
#pragma once

#include "kit/remoteconfig/IRemoteConfigClient.h"

namespace kit {

/// One key of each type, for checking that a remote configuration arrives.
class RemoteConfigTestValues {
public:
    explicit RemoteConfigTestValues(const IRemoteConfigClient& client) : _client(client) {}

    bool TestBooleanParameter() const { return _client.GetValue("test_boolean_parameter").BooleanValue(); }
    std::string TestJsonParameter() const { return _client.GetValue("test_json_parameter").StringValue; }
    double TestFloatParameter() const { return _client.GetValue("test_float_parameter").DoubleValue(); }
    std::string TestStringParameter() const { return _client.GetValue("test_string_parameter").StringValue; }
    int64_t TestIntParameter() const { return _client.GetValue("test_int_parameter").LongValue(); }

private:
    // Held by reference, so the client must outlive this object.
    const IRemoteConfigClient& _client;
};

}  // namespace kit
