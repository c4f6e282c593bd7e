/*
 * Defines the ids by which groups and their values are found at run time, and the pair of ids that
 * addresses one value within an entity. Lookups search by id, static multipliers and description
 * parameters refer to properties by address, and error messages print the names. The numbers are
 * explicit, so adding an entry doesn't shift the others. Both enumerations have a None and a
 * Template, with different numbers for Template: 50 for the group and 100 for the property. Some
 * property ids, such as InitialLevel and ActiveByDefault, override the field of the same name in
 * the group's configuration.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace model {

// clang-format off
/// Names one ability or stat block of an entity.
NAMED_ENUM(PropertyGroupId,
    None = 0,
    // Weapons
    JustAGun = 1, Rpg = 2, Laser = 3, ElectricCoil = 4, MolotovCocktail = 5, FireTrail = 6, ForceField = 7,
    DroneA = 8, DroneB = 9, DroneEvolved = 10, Guardian = 11, Chains = 12, Melee = 13, Trap = 14, Wave = 15,
    Bombs = 16, Shotgun = 17, ElectricGun = 18, Flamethrower = 19,
    // The car and the bosses
    Appearance = 30, BaseValues = 31, Dash = 32, SpinningLaser = 33, Template = 50,
    // Stat blocks
    Health = 100, DroppedExperience = 101, Movement = 102, JumpAttack = 103, MeleeAoe = 104, AggressiveRange = 105,
    // Perks of equipment
    ForceWaveFromPickupRepairKit = 106, ForceWaveFromTakingDamage = 107, AbnormalZone = 108, ShieldHealing = 109,
    CarDamageBooster = 110, ExtraResistByTakingDamage = 111, ExtraDamageByKill = 112, SpeedBoosterWhenLowHealth = 113,
    DamageResistWhenLowHealth = 114, BoostDamageFromMassiveKills = 115, ShieldByKills = 116,
    HealthRecoveryByKills = 117, ShieldRevive = 118, AbilitiesCooldownBuffByKill = 119,
    // Passives
    BumperDamage = 200, Microchip = 201, ReinforcedBullets = 202, CyberWatch = 203, EnergyBattery = 204,
    EnrichedFuel = 205, RepairDroid = 206, Engine = 207, Magnet = 208, GoldenCard = 209, ReinforcedSheathing = 210,
    RepairKitMultiplier = 211,
    // Evolutions
    JustAGunEvolution = 301, ShotgunEvolution = 302, ElectricGunEvolution = 303, FlamethrowerEvolution = 304,
    LaserEvolution = 305, ElectricCoilEvolution = 306, MolotovCocktailEvolution = 307, RpgEvolution = 308,
    FireTrailEvolution = 309, ForceFieldEvolution = 310, GuardianEvolution = 311, BombsEvolution = 312,
    // Texts of equipment
    Description = 500);

/// Names one value within a group.
NAMED_ENUM(PropertyId,
    None = 0, Cooldown = 1, Damage = 2, ParallelTargetsAmount = 3, CastRadius = 4, WholeDuration = 5, MaxAmount = 6,
    Regeneration = 7, RegenerationTime = 8, Resistance = 9,
    // Projectiles
    ProjectileActivityDuration = 50, ProjectileExplosionRadius = 51, Speed = 52, Delay = 53, PrepareDuration = 54,
    ProjectilePersistentDamageFrequency = 55, ProjectileTriggerRadius = 56, ProjectileAngle = 57, SizeMultiplier = 58,
    SubProjectilesCount = 59, ScaleSize = 60,
    // Miscellaneous
    Template = 100, Multiplier = 101, SlowdownMultiplier = 102, Force = 103, Duration = 104, Length = 105,
    ValueX = 106, ValueY = 107, ValueZ = 108, ExtraDamageRadius = 109, ExtraDamage = 110, RadiusMultiplier = 111,
    HasForce = 112, MinValue = 113, Amount = 114, RevivalHealthAmount = 115, ApproachDistance = 116,
    GlobalExperience = 117, WeaponAppearance = 150, Revival = 200,
    // About the group itself
    InitialLevel = 500, DisableUpgrades = 501, BaseDamage = 502, BaseHealthMaxAmount = 503, ActiveByDefault = 504,
    NeedToApplyEquipmentGroup = 505, DescriptionKey = 506, Icon = 507, MiniIcon = 508);
// clang-format on

/// One property of an entity, written "Group.Property" in the configuration.
struct PropertyAddress {
    // In a description parameter, None stands for the group being described, provided one was
    // passed. A multiplier has no such rule: there None is looked up like any other id and throws
    // when no group has it.
    PropertyGroupId GroupId = PropertyGroupId::None;
    // The type is qualified because the member has the same name and hides it inside the struct.
    model::PropertyId PropertyId = model::PropertyId::None;

    // Both ids must match: Damage of Laser and Damage of Rpg are different addresses. Description
    // parameters derive from this struct and inherit this comparison, so it leaves their FixedText
    // out.
    bool operator==(const PropertyAddress&) const = default;
};

}  // namespace model
