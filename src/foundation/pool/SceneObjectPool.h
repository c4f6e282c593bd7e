#pragma once

#include <deque>

#include "foundation/pool/ISceneObjectPool.h"

namespace foundation {

/// One first-in, first-out queue of idle instances per template. New instances are injected by its container.
class SceneObjectPool final : public ISceneObjectPool {
public:
    /// The instances of a global pool outlive scene loads for as long as they hang under it.
    SceneObjectPool(Container& container, bool asGlobal);

    using ISceneObjectPool::Get;
    using ISceneObjectPool::Return;
    SceneObject& Get(const Template& source) override;
    void Return(SceneObject& instance, const Template& source) override;

private:
    /// False when the instance was in that state already.
    bool SetIdle(const SceneObject& instance, bool isIdle);

    Container& _diContainer;
    Ref<SceneObject> _parent;
    std::unordered_map<Template, std::deque<Ref<SceneObject>>> _poolsContainer;
    /// The lifelines of the idle instances, each at the index of its slot.
    std::vector<Lifeline> _idle;
};

}  // namespace foundation
