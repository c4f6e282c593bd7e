#include "engine/di/Container.h"

namespace engine {

Container::~Container() {
    while (!_owned.empty()) _owned.pop_back();
}

void Container::Install(std::span<const Installer> installers) {
    for (const Installer& installer : installers) installer(*this);
    // Making one binding may add more.
    for (size_t i = 0; i < _order.size(); ++i) {
        const auto [index, type] = _order[i];
        if (_bindings[index]->_isEager) Find(index, *type);
    }
}

SceneObject& Container::Instantiate(const Template& source, SceneObject* parent) {
    SceneObject& root = InstantiateInactive(source, parent);
    root.SetActive(true);
    return root;
}

SceneObject& Container::InstantiateInactive(const Template& source, SceneObject* parent) {
    SceneObject& root = source.Build(parent);
    try {
        Inject(root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

void Container::Inject(SceneObject& root) {
    for (Component* component : root.GetAllInChildren<Component>()) {
        if (!component->_isDestroyed && !std::exchange(component->_isInjected, true)) component->Inject(*this);
    }
}

Container::Binding& Container::Add(size_t index, const std::type_info& type, std::function<void*()> make) {
    if (index >= _bindings.size()) _bindings.resize(index + 1);
    if (_bindings[index]) throw std::logic_error(fmt::format("{} is bound twice", TypeName(type)));
    _bindings[index] = std::make_unique<Binding>();
    _bindings[index]->_make = std::move(make);
    _order.emplace_back(index, &type);
    return *_bindings[index];
}

void* Container::Find(size_t index, const std::type_info& type) {
    if (index >= _bindings.size() || !_bindings[index]) return _parent ? _parent->Find(index, type) : nullptr;

    Binding& binding = *_bindings[index];
    if (binding._instance) return binding._instance;
    if (std::exchange(binding._isBeingMade, true)) {
        throw std::logic_error(fmt::format("{} depends on itself", TypeName(type)));
    }
    try {
        binding._instance = binding._make();
    } catch (...) {
        binding._isBeingMade = false;
        throw;
    }
    return binding._instance;
}

void Container::ThrowUnbound(const std::type_info& type) {
    throw std::logic_error(fmt::format("No container binds {}", TypeName(type)));
}

}  // namespace engine
