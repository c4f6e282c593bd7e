#pragma once

namespace foundation {

/// One line of a short lookup list in settings.
template <class TKey, class TValue>
struct KeyValue {
    TKey Key{};
    TValue Value{};
};

}  // namespace foundation
