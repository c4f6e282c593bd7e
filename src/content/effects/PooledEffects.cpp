/*
 * Turns lists of emitters into named templates, either a burst with an optional sound and camera
 * shake or a looping stream. The builders own their emitters, since they may run after the
 * defining call has returned.
 */
#include "content/effects/PooledEffects.h"

#include "engine/feedback/Feedbacks.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/effects/SoundCues.h"

namespace content {

Template DefineBurst(std::string_view name, std::vector<Emitter> emitters, const BurstExtras& extras) {
    // Only the pointer of extras.Sound is copied, so its text must outlive the template, as a
    // string literal does.
    return Template::Define(name, [emitters = std::move(emitters), extras](SceneObject& root) {
        root.Add<ParticleSystem>({.Emitters = emitters, .IgnoresRotation = true});
        if (extras.Sound) root.Add<EffectSound>(Sound(extras.Sound));
        // Without a shake no player is added, and ShakeDuration has no effect.
        if (extras.Shake > 0) {
            root.Add<FeedbackPlayer>(
                {.Steps = {feedbacks::CameraShake(extras.Shake, extras.ShakeDuration)}, .PlaysOnEnable = true});
        }
    });
}

Template DefineStream(std::string_view name, std::vector<Emitter> emitters, bool ignoresRotation) {
    return Template::Define(name, [emitters = std::move(emitters), ignoresRotation](SceneObject& root) {
        root.Add<ParticleSystem>({.Emitters = emitters, .IsLooping = true, .IgnoresRotation = ignoresRotation});
    });
}

}  // namespace content
