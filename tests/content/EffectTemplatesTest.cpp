#include "engine/render/effects/GroundDecal.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/GameTest.h"

namespace app {
namespace {

/// Every template of the game that holds a particle system, by folder. A new effect belongs here too.
const std::pair<const char*, std::vector<const char*>> Effects[] = {
    {"PickUps", {"Bomb", "BombBlast", "CrystalBurst", "EnergyCrystal", "Magnet", "MagnetPull", "RepairKit"}},
    {"area",
     {"Bomb", "BombBlast", "BombEvolution", "ChainHit", "CoilStrike", "FieldHit", "FireTrail", "FireTrailEvolution",
      "FortressHit", "GuardianEvolutionHit", "GuardianHit", "StormStrike", "Vortex", "VortexBlast"}},
    {"bosses", {"Brainer", "Butcher", "Frank", "Goliath", "WreckingBall"}},
    {"bosses/effects",
     {"BigBlast", "Blast", "BrainerDeath", "ButcherDeath", "Exhaust", "FrankDeath", "GoliathDeath", "MissileBlast",
      "WreckingBallDeath"}},
    {"effects", {"AnomalyOpening", "CarCrash", "CarScrape", "CarWreck"}},
    {"effects/props", {"Clang", "Flurry", "Glass", "Jet", "Needles", "Puff", "Pulp", "Shards", "Splinters"}},
    {"enemies",
     {"Buggy", "GunTruck", "TruckShell", "city/Spitter", "desert/Spitter", "town/Spitter", "winter/Spitter"}},
    {"enemies/effects",
     {"BruteDeath", "CarExplosion", "Death", "Rise_city", "Rise_desert", "Rise_town", "Rise_winter", "Scratch",
      "ShellBurst", "ShellWarning", "Smash", "SpitSplat"}},
    {"guns",
     {"BoltCrackle",
      "BoltEvolutionCrackle",
      "BoltEvolutionHit",
      "BoltHit",
      "BottleZone",
      "BulletEvolutionHit",
      "BulletHit",
      "CageSparks",
      "DroneBeamSparks",
      "DroneRocketBlast",
      "DroneRocketExhaust",
      "DroneRocketFlash",
      "FlameEvolutionJet",
      "FlameJet",
      "HornetBlast",
      "HornetExhaust",
      "HornetLaunch",
      "LaserSparks",
      "MolotovEvolutionFlames",
      "MolotovEvolutionSplash",
      "MolotovEvolutionWick",
      "MolotovFlames",
      "MolotovSplash",
      "MolotovWick",
      "PelletHit",
      "PlasmaBurst",
      "PlasmaFlash",
      "RocketBlast",
      "RocketExhaust",
      "RocketLaunch",
      "Starburst"}},
    // The car carries the cues of all perks.
    {"player", {"Car"}},
    {"projectiles",
     {"Anomaly", "ForceWaveBlast", "ForceWaveCharge", "Molotov", "MolotovEvolution", "RepairWaveBlast",
      "RepairWaveCharge"}},
    {"turrets",
     {"ElectricGun", "ElectricGunEvolution", "Flamethrower", "FlamethrowerEvolution", "JustAGun", "JustAGunEvolution",
      "Shotgun", "ShotgunEvolution"}},
};

/// The most that its particles show of themselves at any moment of their lives: their width times their opacity.
/// A mesh is drawn solid.
float MostSeen(const Emitter& emitter) {
    float most = 0;
    for (int step = 0; step <= 100; ++step) {
        const float life = static_cast<float>(step) / 100;
        const float opacity = emitter.Mesh ? 1 : emitter.ColorOverLife.At(life).A * emitter.Opacity.At(life);
        most = std::max(most, emitter.Size.Max * emitter.SizeOverLife.At(life) * opacity);
    }
    return most;
}

using EffectTemplatesTest = GameTest;

TEST_F(EffectTemplatesTest, EveryParticleIsBornNearItsEffectAndSeenForAWhile) {
    Launch();
    // The camera, 44 m away, sees about 10 m to either side of the car on an upright phone: a particle whose shape is
    // placed further than this from its object starts out of the picture, or far from what it belongs to.
    constexpr float Reach = 8;
    for (const auto& [folder, names] : Effects) {
        for (const char* name : names) {
            const std::string path = fmt::format("{}/{}", folder, name);
            SceneObject& root = Template(path).Build();
            const std::vector<ParticleSystem*> systems = root.GetAllInChildren<ParticleSystem>();
            EXPECT_FALSE(systems.empty()) << path;
            for (const ParticleSystem* system : systems) {
                const ParticleSystem::Settings& settings = system->GetSettings();
                const std::string where = fmt::format("{} {}", path, system->Object().Name());
                // One that emits nothing is the clock of a mark that is drawn on the ground.
                if (settings.Emitters.empty()) EXPECT_NE(system->Object().Get<GroundDecal>(), nullptr) << where;
                const Vec3 scale = glm::abs(system->Object().WorldScale());
                const float scaled = std::max({scale.x, scale.y, scale.z});
                for (size_t i = 0; i < settings.Emitters.size(); ++i) {
                    const Emitter& emitter = settings.Emitters[i];
                    SCOPED_TRACE(fmt::format("{}, emitter {} of {}", where, i, emitter.Picture));
                    EXPECT_TRUE(emitter.Burst >= 1 || emitter.Rate * settings.Duration >= 1 ||
                                emitter.RatePerDistance > 0);
                    EXPECT_GT(emitter.Lifetime.Min, 0);
                    EXPECT_GT(MostSeen(emitter) * scaled, 0);
                    if (emitter.Facing == ParticleFacing::Velocity) {
                        EXPECT_TRUE(emitter.Speed.Min != 0 || emitter.Speed.Max != 0 || emitter.Gravity != 0)
                            << "one that faces the way it flies has to fly";
                    }
                    EXPECT_LE(glm::length(emitter.Offset) * scaled, Reach);
                    // What is laid along the object's way draws that way as a line only when it keeps to it.
                    if (emitter.RatePerDistance > 0) EXPECT_LE(emitter.Radius, emitter.Size.Max);
                }
            }
            root.Destroy();
        }
    }
}

TEST_F(EffectTemplatesTest, NoParticleShrinksToNothingAndGrowsBack) {
    Launch();
    for (const auto& [folder, names] : Effects) {
        for (const char* name : names) {
            const std::string path = fmt::format("{}/{}", folder, name);
            SceneObject& root = Template(path).Build();
            for (const ParticleSystem* system : root.GetAllInChildren<ParticleSystem>()) {
                const std::vector<Emitter>& emitters = system->GetSettings().Emitters;
                for (size_t i = 0; i < emitters.size(); ++i) {
                    SCOPED_TRACE(
                        fmt::format("{} {}, emitter {} of {}", path, system->Object().Name(), i, emitters[i].Picture));
                    // A blink in the middle of a life: the particle is gone for a moment, then back at full size.
                    float largest = 0;
                    int goneAt = -1, backAt = -1;
                    for (int step = 0; step <= 100 && backAt < 0; ++step) {
                        const float size = emitters[i].SizeOverLife.At(static_cast<float>(step) / 100);
                        if (goneAt < 0 && size < 0.05f * largest) goneAt = step;
                        if (goneAt >= 0 && size > 0.5f * largest) backAt = step;
                        largest = std::max(largest, size);
                    }
                    EXPECT_LT(backAt, 0) << "gone at " << goneAt << " % of its life and back at " << backAt << " %";
                }
            }
            root.Destroy();
        }
    }
}

TEST_F(EffectTemplatesTest, ABruteBurstsBiggerThanACommonSoldierPartForPart) {
    Launch();
    const auto partsOf = [](const char* effect) {
        SceneObject& root = Template(effect).Build();
        std::vector<Emitter> parts = root.Require<ParticleSystem>().GetSettings().Emitters;
        root.Destroy();
        return parts;
    };
    const std::vector<Emitter> common = partsOf("enemies/effects/Death");
    const std::vector<Emitter> brute = partsOf("enemies/effects/BruteDeath");
    ASSERT_EQ(brute.size(), common.size());
    for (size_t i = 0; i < brute.size(); ++i) {
        EXPECT_EQ(brute[i].Picture, common[i].Picture);
        EXPECT_GT(MostSeen(brute[i]), MostSeen(common[i])) << "part " << i;
    }
}

}  // namespace
}  // namespace app
