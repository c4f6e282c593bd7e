#pragma once

#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// One event per declared signal type.
class SignalBus {
public:
    template <class Signal>
    void Declare() {
        const size_t index = TypeIndex<SignalBus>::Of<Signal>();
        if (index >= _events.size()) _events.resize(index + 1);
        if (!_events[index]) _events[index] = std::make_shared<Event<const Signal&>>();
    }

    /// Throws for a signal that was never declared.
    template <class Signal, class Owner, class Callback>
    void Subscribe(Owner* owner, Callback callback) {
        auto* event = Find<Signal>();
        if (!event) throw std::logic_error("The signal " + TypeName(typeid(Signal)) + " was not declared");
        event->Subscribe(owner, std::move(callback));
    }

    template <class Signal>
    void Unsubscribe(const Tracked* owner) {
        if (auto* event = Find<Signal>()) event->Unsubscribe(owner);
    }

    /// A signal that was never declared is ignored.
    template <class Signal>
    void Fire(const Signal& signal) {
        if (auto* event = Find<Signal>()) event->Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>* Find() const {
        const size_t index = TypeIndex<SignalBus>::Of<Signal>();
        return index < _events.size() ? static_cast<Event<const Signal&>*>(_events[index].get()) : nullptr;
    }

    std::vector<std::shared_ptr<EventBase>> _events;
};

}  // namespace engine
