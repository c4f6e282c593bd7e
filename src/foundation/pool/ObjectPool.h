#pragma once

namespace foundation {

/// Recycles plain objects, oldest first. A returned object is not reset.
template <std::default_initializable T>
class ObjectPool {
public:
    explicit ObjectPool(int capacity) { _container.reserve(capacity); }

    std::unique_ptr<T> Get() {
        if (_container.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(_container.front());
        _container.erase(_container.begin());
        return object;
    }

    void Return(std::unique_ptr<T> object) { _container.push_back(std::move(object)); }

private:
    std::vector<std::unique_ptr<T>> _container;
};

}  // namespace foundation
