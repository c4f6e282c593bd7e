/*
 * Describes how each perk looks and sounds, and turns such a description into scene objects. The
 * functions at the end return a Look: a burst that plays once and, where needed, an aura that
 * loops and a sound. They put it together from a few emitter recipes, varying picture, colour and
 * rate. AddCue then builds the particle systems and hands them to a PerkCue.
 */
#include "content/perks/PerkLooks.h"

#include "content/guns/GunLooks.h"

namespace content::perks {
namespace {

using namespace emitters;
using guns::Blue;
using guns::Cyan;
using guns::Gold;
using guns::Silver;
using guns::Violet;

constexpr Color Green = Color::Hex(0x35e066);
constexpr Color Lilac = Color::Hex(0xc08bff);
constexpr Color Steel = Color::Hex(0x7fb4ff);
/// Clears the ground's patches and shadows.
constexpr float CueHeight = 0.1f;

/// A sign that pops up over the car and names what has just improved.
Emitter Badge(std::string picture, const Color& color) {
    // Pops up from 0.3 of its size to slightly more than full size, settles, and fades only at the
    // very end so that the picture can be read. Drag slows the quick start.
    return {.Picture = std::move(picture),
            .Burst = 1,
            .Shape = EmitterShape::Cone,
            .Offset = Axis::Up * 7.5f,
            .Lifetime = 1,
            .Speed = 12,
            .Drag = 4,
            .Size = 2.6f,
            .SizeOverLife = {0.3f, 1.15f, 1, 1, 1, 0.8f},
            .ColorOverLife = {color},
            .Opacity = {1, 1, 1, 1, 0}};
}

// The burst shared by the stronger cues. One colour runs through ring, stars and sign, so callers
// differ only in picture and colour.
std::vector<Emitter> PowerUp(std::string badge, const Color& color) {
    return {Shockwave(color, 8, 0.45f), Twinkles(color, 4, 6), Badge(std::move(badge), color)};
}

/// Small pictures that rise from around the car.
Emitter Motes(std::string picture, const Color& color, float size, int count = 0) {
    // Bursts pass a count. Auras leave it at zero and set a rate with PerSecond. Negative gravity
    // makes the pictures rise, and sizes vary by a fifth: 1.2 gives 0.96 to 1.2.
    return {.Picture = std::move(picture),
            .Burst = count,
            .Shape = EmitterShape::Circle,
            .Radius = 2.1f,
            .Offset = Axis::Up * 0.6f,
            .Lifetime = {0.6f, 0.8f},
            .Gravity = -12,
            .Size = {size * 0.8f, size},
            .SizeOverLife = {0.3f, 1, 1, 0.6f},
            .ColorOverLife = {color},
            .Opacity = {1, 1, 1, 0}};
}

/// One picture that stays under the car; each cycle of the aura renews it.
Emitter Underlay(std::string picture, const Color& color, float size, float spin) {
    // The opacity ends at the 0.9 it began with, so the next picture can take over without a
    // visible jump.
    return {.Picture = std::move(picture),
            .Facing = ParticleFacing::Ground,
            .Burst = 1,
            .Lifetime = 1.05f,
            .Size = size,
            .Spin = spin,
            .ColorOverLife = {color},
            .Opacity = {0.9f, 0.65f, 0.9f}};
}

// Size and opacity end as they began, for the same smooth renewal as the underlay's.
Emitter Bubble(const Color& color) {
    return {.Picture = "fx/bubble",
            .Glow = 0.1f,
            .Burst = 1,
            .Offset = Axis::Up,
            .Lifetime = 1.02f,
            .Size = 6.2f,
            .SizeOverLife = {1, 1.06f, 1},
            .ColorOverLife = {color},
            .Opacity = {1}};
}

ParticleSystem& AddParticles(SceneObject& object, std::vector<Emitter> parts, bool isAura) {
    // Emitters that work by distance stay in the world and so form a trail behind the car. The
    // others move along with it.
    for (Emitter& part : parts) part.IsLocal = part.RatePerDistance == 0;
    // An aura loops and starts as soon as its object is enabled. A burst does neither and has to
    // be played.
    return object.Add<ParticleSystem>(
        {.Emitters = std::move(parts), .IsLooping = isAura, .PlaysOnEnable = isAura, .IgnoresRotation = true});
}

}  // namespace

// Look.Sound may be null, which makes a silent cue. Without aura emitters no aura object is made,
// and the setting keeps its default.
PerkCue& AddCue(SceneObject& parent, const Look& look) {
    SceneObject& cue = parent.AddChild("Cue", Axis::Up * CueHeight);
    PerkCue::Settings settings{.Burst = AddParticles(cue.AddChild("Burst"), look.Burst, false),
                               .Sound = look.Sound ? Sound(look.Sound) : nullptr};
    if (!look.Aura.empty()) {
        settings.Aura = AddParticles(cue.AddChild("Aura"), look.Aura, true).Object();
        // Since an aura plays on being enabled, it has to start inactive. Activating the object is
        // what switches it on.
        settings.Aura->SetActive(false);
    }
    return cue.Add<PerkCue>(settings);
}

// The steps are a burst alone, while the rushes below add an aura for an effect that lasts.
Look DamageStep() {
    return {.Burst = PowerUp("fx/sword", Lilac), .Sound = "perks/power"};
}

Look DamageRush() {
    // It comes every few seconds of a fight, so it is modest and silent.
    return {.Burst = {Shockwave(Violet, 7)}, .Aura = {Motes("fx/sword", Lilac, 1.2f).PerSecond(6)}};
}

// Starts with the same burst as DamageStep. The ring and a dense stream of flames, 14 a second
// against the 6 swords of DamageRush, set it apart.
Look BossFury() {
    return {.Burst = PowerUp("fx/sword", Lilac),
            .Aura = {Underlay("fx/ring", Violet, 6.4f, 0), Motes("fx/flame", Violet, 1.3f).PerSecond(14)},
            .Sound = "perks/power"};
}

// The 14 flames are a count, so they all come at once.
Look SecondLife() {
    return {.Burst = {Motes("fx/flame", Violet, 2, 14), Badge("fx/sword", Lilac)}, .Sound = "perks/second-life"};
}

Look CooldownStep() {
    return {.Burst = PowerUp("fx/clock", Gold), .Sound = "perks/haste"};
}

Look SpeedRush() {
    // Given out by distance, so a standing car leaves no stars, while the bolts keep rising by
    // time.
    const Emitter wake = Twinkles(Gold, 3.4f).PerDistance(2.5f).With([](Emitter& stars) { stars.Speed = 1; });
    return {.Burst = PowerUp("fx/bolt", Gold),
            .Aura = {wake, Motes("fx/bolt", Gold, 1.2f).PerSecond(4)},
            .Sound = "perks/haste"};
}

Look ArmourRush() {
    return {.Burst = {Shockwave(Steel, 7)},
            .Aura = {Motes("fx/shield", Steel, 1.2f).PerSecond(6)},
            .Sound = "perks/armour"};
}

Look LastStand() {
    return {.Burst = PowerUp("fx/shield", Steel), .Aura = {Underlay("fx/field", Blue, 7, 60)}, .Sound = "perks/armour"};
}

Look Shield() {
    return {.Burst = PowerUp("fx/shield", Cyan), .Aura = {Bubble(Cyan)}, .Sound = "perks/shield"};
}

Look ShieldBlock() {
    // Turns the shield's lasting bubble into a short flash: in a quarter of a second it grows from
    // 6.2 to about 8 units and fades out.
    const Emitter flare = Bubble(Silver).With([](Emitter& bubble) {
        bubble.Lifetime = 0.25f;
        bubble.SizeOverLife = {1, 1.3f};
        bubble.Opacity = {1, 0};
    });
    return {.Burst = {flare, Sparks(Cyan, 7, 10)}, .Sound = "car/shield-block"};
}

Look Repair() {
    return {.Burst = {Shockwave(Green, 7, 0.45f), Motes("fx/plus", Green, 1.3f, 6)}, .Sound = "perks/mend"};
}

// Has neither sound nor ring, and fewer signs than Repair: 4 instead of 6.
Look Regeneration() {
    return {.Burst = {Motes("fx/plus", Green, 1, 4)}};
}

}  // namespace content::perks
