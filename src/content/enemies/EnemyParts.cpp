/*
 * Adds the parts that soldiers and enemy cars have in common: health with its hit effects, a
 * health bar and the touch of a shot. The settings from AddVitals become the base of an enemy's
 * own settings and also tell AddHealthBar whose health to show.
 */
#include "content/enemies/EnemyParts.h"

#include "content/guns/GunLooks.h"
#include "content/uikit/Controls.h"
#include "foundation/relays/RendererVisibleObserver.h"
#include "gameplay/Layers.h"
#include "gameplay/health/HealthBar.h"
#include "gameplay/health/HealthEventsEffects.h"

namespace content::enemies {

// The model needs a node named "Body", which carries the visibility observer. The hit sound may be
// null, as it is for soldiers.
BaseEnemy::Settings AddVitals(SceneObject& root, ModelInstance& model, EnemyType type, const AudioData* hitSound) {
    auto& health = root.Add<Health>();
    root.Add<HealthEventsEffects>({.Health = health, .Meshes = model.Object(), .OnHitClip = hitSound});
    // An elite gets no priority: a gun holds its fire while its best target is out of reach.
    return {.Health = health, .Type = type, .VisibleObserver = model.Node("Body").Add<RendererVisibleObserver>()};
}

// The height is measured from the root, and vitals must come from AddVitals for the same enemy.
void AddHealthBar(SceneObject& root, const BaseEnemy::Settings& vitals, float height) {
    Slider& slider = AddWorldBar(root, {0, height, 0}, {2.8f, 0.42f}, Red);
    slider.Object().Add<HealthBar>({.Slider = slider, .Health = vitals.Health});
}

void AddTouch(SceneObject& projectile, float radius) {
    guns::AddTouch(projectile, radius);
    // Set after the shared part, so that this layer is the one that stays.
    projectile.SetLayer(Layers::EnemyProjectile);
}

}  // namespace content::enemies
