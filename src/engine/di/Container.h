#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {

class Container;
using Installer = std::function<void(Container&)>;

/// Hands out one instance per bound type, and asks its parent for the rest.
/// It owns what it makes, and destroys it in the reverse order of making.
class Container : public Tracked {
public:
    class Binding {
    public:
        /// Makes the instance when the container is built instead of at its first use.
        void Eager() { _isEager = true; }

    private:
        friend class Container;
        std::function<void*()> _make;
        void* _instance = nullptr;
        bool _isEager = false;
        bool _isBeingMade = false;
    };

    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container() override;

    /// Runs the installers, then makes the eager bindings in their order.
    void Install(std::span<const Installer> installers);

    /// Binds T to what the factory gives: a unique_ptr, which the container then owns, or a reference.
    template <class T, class Factory>
    Binding& Bind(Factory factory) {
        return Add(IndexOf<T>(), typeid(T), [this, factory = std::move(factory)]() -> void* {
            if constexpr (std::is_reference_v<decltype(factory(*this))>) {
                return Erase<T>(factory(*this));
            } else {
                return Erase<T>(Own(factory(*this)));
            }
        });
    }

    /// Binds T to a new T whose constructor takes references to the listed services.
    template <class T, class... Dependencies>
    Binding& Construct() {
        return Bind<T>([]([[maybe_unused]] Container& container) {
            // Braces resolve the dependencies from left to right.
            return std::apply([](Dependencies&... services) { return std::make_unique<T>(services...); },
                              std::tuple<Dependencies&...>{container.Resolve<Dependencies>()...});
        });
    }

    /// Binds T to an object that somebody else keeps alive.
    template <class T>
    void BindInstance(T& instance) {
        Bind<T>([&instance](Container&) -> T& { return instance; });
    }

    /// Keeps an object for as long as this container lives.
    template <class T>
    T& Own(std::unique_ptr<T> object) {
        T& kept = *object;
        _owned.emplace_back(std::move(object));
        return kept;
    }

    /// Throws when no container up the chain binds T.
    template <class T>
    T& Resolve() {
        T* instance = TryResolve<T>();
        if (!instance) ThrowUnbound(typeid(T));
        return *instance;
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(IndexOf<T>(), typeid(T)));
    }

    /// Builds the template, injects its components and switches it on.
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
    SceneObject& InstantiateInactive(const Template& source, SceneObject* parent = nullptr);

    /// Like Instantiate, giving the root's component.
    template <class T>
    T& Instantiate(const Template& source, SceneObject* parent = nullptr) {
        return Instantiate(source, parent).Require<T>();
    }

    /// A new object that holds one injected component.
    template <class T, class... Args>
    T& CreateComponent(std::string objectName, SceneObject* parent, Args&&... args) {
        SceneObject& object = SceneObject::Create(std::move(objectName), parent);
        object.SetActive(false);
        T& component = object.Add<T>(std::forward<Args>(args)...);
        Inject(object);
        object.SetActive(true);
        return component;
    }

    /// Injects, parents first, every component of the tree that has not been injected yet.
    void Inject(SceneObject& root);

private:
    template <class T>
    static size_t IndexOf() {
        return TypeIndex<Container>::Of<std::remove_const_t<T>>();
    }

    template <class T>
    static void* Erase(T& instance) {
        return const_cast<std::remove_const_t<T>*>(&instance);
    }

    Binding& Add(size_t index, const std::type_info& type, std::function<void*()> make);
    void* Find(size_t index, const std::type_info& type);
    [[noreturn]] static void ThrowUnbound(const std::type_info& type);

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<std::pair<size_t, const std::type_info*>> _order;
    std::vector<std::shared_ptr<const void>> _owned;
};

}  // namespace engine
