#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/Tracked.h"

namespace engine {

/// What every Event shares, whatever its arguments.
class EventBase {
public:
    EventBase();
    ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Ends every subscription of this owner.
    void Unsubscribe(const Tracked* owner) { Remove(owner, nullptr); }

    /// Ends the owner's subscriptions of one method.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        const MethodKey key = KeyOf(method);
        Remove(owner, &key);
    }

    void Clear();

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    /// Takes the address of a tuple of references to the event's arguments.
    using Handler = std::function<void(void*)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(const Tracked* owner, MethodKey key, bool once, Handler handler);
    void Dispatch(void* arguments);

private:
    struct Subscribers;

    void Remove(const Tracked* owner, const MethodKey* key);

    std::shared_ptr<Subscribers> _subscribers;
};

/// A list of callbacks, called in subscription order. A subscription ends with its owner or with the event.
/// Subscribing, unsubscribing and destroying anything during a raise are safe; a new subscriber waits for the next.
/// A callback may take all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// `Subscribe(this, &Car::OnDied)` or `Subscribe(this, [this] { ... })`.
    template <std::derived_from<Tracked> Owner, class Callback>
    void Subscribe(Owner* owner, Callback callback) {
        Attach(owner, std::move(callback), false);
    }

    /// Like Subscribe, for the next raise only.
    template <std::derived_from<Tracked> Owner, class Callback>
    void SubscribeOnce(Owner* owner, Callback callback) {
        Attach(owner, std::move(callback), true);
    }

    void Raise(Args... args) {
        Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Callback>
    void Attach(Owner* owner, Callback callback, bool once) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            Add(owner, KeyOf(callback), once, Wrap(std::bind_front(callback, owner)));
        } else {
            Add(owner, {}, once, Wrap(std::move(callback)));
        }
    }

    template <class Callback>
    static Handler Wrap(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::invocable<Callback&, Args&...>) {
                std::apply(callback, *static_cast<Arguments*>(arguments));
            } else {
                callback();
            }
        };
    }
};

}  // namespace engine
