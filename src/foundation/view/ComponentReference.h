#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace foundation {

/// Names a template whose root carries a TComponent, and hands out that component of it and of its instances.
template <class TComponent>
class ComponentReference {
public:
    explicit ComponentReference(Template source) : _source(source) {}

    /// The component of an inactive copy that is kept until it is released. Throws when the template has none.
    TComponent& LoadAsset() {
        if (!_asset) _asset = _source.Build();
        return _asset->Require<TComponent>();
    }

    void ReleaseAsset() {
        if (_asset) _asset->Destroy();
    }

    bool IsValid() const {
        if (!_source.IsDefined()) return false;
        SceneObject& copy = _source.Build();
        const bool hasComponent = copy.Get<TComponent>() != nullptr;
        copy.Destroy();
        return hasComponent;
    }

    TComponent& Instantiate(Container& container, SceneObject* parent = nullptr) const {
        return container.Instantiate<TComponent>(_source, parent);
    }

    TComponent& Instantiate(Container& container, const Vec3& position, SceneObject* parent = nullptr) const {
        SceneObject& instance = container.InstantiateInactive(_source, parent);
        instance.SetPositionAndRotation(position, NoRotation);
        instance.SetActive(true);
        return instance.Require<TComponent>();
    }

    void ReleaseInstance(TComponent& instance) const { instance.Object().Destroy(); }

private:
    Template _source;
    Ref<SceneObject> _asset;
};

}  // namespace foundation
