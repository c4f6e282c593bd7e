#pragma once

#include "kit/signalbus/ISignalBusService.h"

namespace kit {

/// Names a type that travels over the bus.
struct SignalType {
    template <class Signal>
    static SignalType Of() {
        return {[](SignalBus& bus) { bus.Declare<Signal>(); }};
    }

    void (*Declare)(SignalBus&);
};

/// The application's signal bus, with a fixed set of signals.
class SignalBusService final : public ISignalBusService {
public:
    explicit SignalBusService(std::vector<SignalType> signalTypes) : _signalTypes(std::move(signalTypes)) {}

    void PrepareService() {
        for (const SignalType& type : _signalTypes) type.Declare(_bus);
    }

private:
    SignalBus& Bus() override { return _bus; }

    std::vector<SignalType> _signalTypes;
    SignalBus _bus;
};

}  // namespace kit
