#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Template.h"

namespace content {

/// The templates that levels are furnished with.
namespace Props {
constexpr auto Barrel = "props/Barrel";
constexpr auto Barrier = "props/Barrier";
constexpr auto Bench = "props/Bench";
constexpr auto Cactus = "props/Cactus";
constexpr auto Cone = "props/Cone";
constexpr auto Crate = "props/Crate";
constexpr auto Fence = "props/Fence";
constexpr auto Hydrant = "props/Hydrant";
constexpr auto Ice = "props/Ice";
constexpr auto LampPost = "props/LampPost";
constexpr auto Sapling = "props/Sapling";
constexpr auto Snowman = "props/Snowman";
constexpr auto SnowyFence = "props/SnowyFence";
constexpr auto StreetLight = "props/StreetLight";
constexpr auto Tyres = "props/Tyres";
// These two are unseen: their looks are merged with the scenery.
constexpr auto Ramp = "props/Ramp";
constexpr auto SpeedArea = "props/SpeedArea";
}  // namespace Props

void DefinePropTemplates();

/// An unseen obstacle with round ends that fills a model's bounds, so that cars and walkers slide off it.
SceneObject& AddSolidProp(SceneObject& parent, const Bounds& footprint);

}  // namespace content
