#pragma once

#include "engine/models/ModelInstance.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/player/view/BaseGunView.h"
#include "model/entity/Entity.h"
#include "model/entity/PropertyHandler.h"

namespace gameplay {

/// Shows, under its object, the car's model and the turret on its roof, as the equipped items choose them.
class CarAppearance final : public PropertyHandler {
public:
    CarAppearance() : PropertyHandler(PropertyGroupId::Appearance) {}

    /// Binds the entity and shows its car. The owner calls it while it is being injected.
    void Initialize(Entity& entity, ISceneObjectPool& pool);
    void UpdateProperties() override;
    /// Shows the turret that the group names.
    void SetWeapon();
    /// Shows this turret from now on, whatever the group names.
    void ReplaceWeapon(const Template& turret);
    BaseGunView& GetWeaponView() const { return *_currentWeaponView; }
    void SetTint(const Color& tint);

private:
    void SetSkin();
    void ReturnWeapon();

    Ref<ISceneObjectPool> _pool;
    std::string _currentSkin;
    Ref<ModelInstance> _model;
    Template _replacement;
    Template _currentWeaponViewTemplate;
    Ref<BaseGunView> _currentWeaponView;
};

}  // namespace gameplay
