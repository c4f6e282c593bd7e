#pragma once

#include "gameplay/health/Health.h"
#include "support/CarTest.h"

namespace app {

/// The real car on flat ground, carrying only the gun under test.
class GunTest : public CarTest {
protected:
    struct Hit {
        Ref<Health> Target;
        float Damage;
        double Time;
    };

    /// Makes the scene anew, with this gun at its first level as the car's only weapon.
    void Arm(PropertyGroupId gun) {
        std::vector<ActivationDependency> needs = GroupOf(gun).Config().ActivationDependencies;
        const PropertyGroupId weapon = needs.empty() ? gun : needs.front().DependedFrom;
        const std::optional<EquipmentId> item = ItemOf(weapon);
        if (item) Equip(*item);
        ReloadScene();
        if (!item && weapon != PropertyGroupId::JustAGun) Disarm();
        for (const ActivationDependency& need : needs) Fulfil(Car().CurrentEntity(), need);
        GroupOf(gun).TrySetLevel(1);
        Hits.clear();
    }

    /// Overrides one number of a group.
    void Tune(PropertyGroupId group, PropertyId id, float value) {
        Property& property = GroupOf(group).GetProperty(id);
        property.DynamicMulMod().SetConstantModifier(this, -1);
        property.DynamicSumMod().SetConstantModifier(this, value);
    }

    /// A target whose hits are recorded.
    Health& Watch(const Vec3& position, float hitPoints = 1e6f, int aimPriority = 0) {
        Health& target = AddTarget(position, hitPoints, aimPriority);
        target.Damaged.Subscribe(this,
                                 [this, &target](float damage) { Hits.push_back({target, damage, Time::Now()}); });
        return target;
    }

    /// About as tightly as soldiers stand when they press on the car.
    void WatchCrowd(float spacing = 1.8f, float radius = 10) {
        for (float x = -radius; x <= radius; x += spacing) {
            for (float z = -radius; z <= radius; z += spacing) {
                const float distance = std::hypot(x, z);
                if (distance > 3 && distance < radius) Watch({x, 0, z});
            }
        }
    }

    int HitsOn(Health& target) const { return static_cast<int>(std::ranges::count(Hits, Ref(target), &Hit::Target)); }

    float DamagePerSecond(float seconds) {
        Hits.clear();
        RunFor(seconds);
        float total = 0;
        for (const Hit& hit : Hits) total += hit.Damage;
        return total / seconds;
    }

    /// The switched-on pooled instances of a template.
    std::vector<SceneObject*> InUse(std::string_view name) const {
        std::vector<SceneObject*> found;
        ISceneObjectPool& pool = Resolve<ISceneObjectPool>();
        SceneObject& probe = pool.Get(name);
        pool.Return(probe, name);
        for (SceneObject* object : probe.Parent()->Children()) {
            if (object->IsActive() && object->Name() == probe.Name()) found.push_back(object);
        }
        return found;
    }

    std::vector<Hit> Hits;

private:
    static std::optional<EquipmentId> ItemOf(PropertyGroupId gun) {
        switch (gun) {
            case PropertyGroupId::Shotgun: return EquipmentId::WeaponShotgun;
            case PropertyGroupId::ElectricGun: return EquipmentId::WeaponElectric;
            case PropertyGroupId::Flamethrower: return EquipmentId::WeaponFlamethrower;
            default: return std::nullopt;
        }
    }
};

}  // namespace app
