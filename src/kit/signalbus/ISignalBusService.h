#pragma once

#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"

namespace kit {

/// Publishes game-wide events by their type. Subscribers are called inside Fire, in the order of subscription.
class ISignalBusService : public Tracked {
public:
    /// `Subscribe<OnGameOverSignal>(this, &LevelTimeLine::OnGameOver)`. Throws for a signal that was never declared.
    template <class TSignalType, class Owner, class Callback>
    void Subscribe(Owner* owner, Callback callback) {
        try {
            Bus().Subscribe<TSignalType>(owner, std::move(callback));
        } catch (...) {
            Log::Error("Singal type {}. Subscriber is {}", FullTypeName(typeid(TSignalType)), TypeName(typeid(*owner)));
            throw;
        }
    }

    template <class TSignalType>
    void Unsubscribe(const Tracked* owner) {
        Bus().Unsubscribe<TSignalType>(owner);
    }

    template <class TSignalType>
    void Fire(const TSignalType& signalMessage) {
        Bus().Fire(signalMessage);
    }

private:
    virtual SignalBus& Bus() = 0;
};

}  // namespace kit
