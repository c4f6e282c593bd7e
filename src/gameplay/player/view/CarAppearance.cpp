/*
 * The car's model and turret are rebuilt from the entity's properties, the model only when its
 * name changes and the turret at every update. The turret comes from a pool and hangs on a node of
 * the model, so the skin is always set before the weapon. A replacement turret, once set, takes
 * precedence over the one in the properties.
 */
#include "gameplay/player/view/CarAppearance.h"

#include "engine/render/MeshRenderer.h"

namespace gameplay {

void CarAppearance::Initialize(Entity& entity, ISceneObjectPool& pool) {
    _pool = pool;
    InitializePropertyGroup(entity);
    UpdateProperties();
}

void CarAppearance::UpdateProperties() {
    SetSkin();
    SetWeapon();
}

void CarAppearance::SetSkin() {
    const auto skin = Group().Get<std::string>(PropertyId::Template);
    if (std::exchange(_currentSkin, skin) == skin) return;
    // The turret hangs under the model and would be destroyed with it instead of going back to the
    // pool.
    ReturnWeapon();
    if (_model) _model->Object().Destroy();
    _model = AttachModel(Object(), skin).WithBlobShadow();
}

void CarAppearance::SetWeapon() {
    // Must run before the template is overwritten, because the pool takes a turret back under the
    // template it was fetched with.
    ReturnWeapon();
    _currentWeaponViewTemplate = _replacement ? _replacement : Group().Get<Template>(PropertyId::WeaponAppearance);
    _currentWeaponView = _pool->Get<BaseGunView>(_currentWeaponViewTemplate);
    SceneObject& view = _currentWeaponView->Object();
    view.SetParent(&_model->Node("TurretMount"), false);
    view.SetLocalPosition(Vec3(0));
    view.SetLocalRotation(NoRotation);
    view.SetLocalScale(1);
    // The menu shows the car through a camera that sees only the car's layer.
    view.SetLayerWithChildren(Object().GetLayer());
    view.SetActive(true);
}

void CarAppearance::ReplaceWeapon(const Template& turret) {
    // Asking for the same turret again keeps the one that is shown.
    if (std::exchange(_replacement, turret) != turret) SetWeapon();
}

void CarAppearance::ReturnWeapon() {
    const Ref<BaseGunView> view = std::exchange(_currentWeaponView, nullptr);
    if (!view) return;
    view->Object().SetParent(nullptr, false);
    _pool->Return(*view, _currentWeaponViewTemplate);
}

void CarAppearance::SetTint(const Color& tint) {
    for (MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>()) mesh->SetTint(tint);
}

}  // namespace gameplay
