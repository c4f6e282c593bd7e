#pragma once

#include <concepts>
#include <typeinfo>

#include "engine/core/Tracked.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

template <class T>
Lifeline LifelineOf(const T& target) {
    if constexpr (std::derived_from<T, Tracked>) {
        return target.GetLifeline();
    } else {
        return dynamic_cast<const Tracked&>(target).GetLifeline();
    }
}
}  // namespace detail

/// A reference that becomes empty when its target is destroyed. Following an empty one throws.
/// T is a Tracked class, or an interface that a Tracked class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifeline(target ? detail::LifelineOf(*target) : Lifeline{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _lifeline(other.GetLifeline()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
    Lifeline GetLifeline() const { return _lifeline; }

    T& operator*() const {
        if (!_lifeline.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
        return *_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _lifeline.IsAlive(); }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    Lifeline _lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
