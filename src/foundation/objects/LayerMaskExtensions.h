#pragma once

#include "engine/scene/Layers.h"

/// Layer masks by number.
namespace foundation::LayerMaskExtensions {

/// Empty for a number that no layer has.
constexpr LayerMask NumberToMask(int layerNumber) {
    return layerNumber >= 0 && layerNumber < 32 ? LayerMask(static_cast<Layer>(layerNumber)) : LayerMask();
}

/// Whether the mask has every bit of `value`, or the layer of that index when `isLayerNumber`.
constexpr bool Contains(LayerMask mask, int value, bool isLayerNumber) {
    const uint32_t bits = isLayerNumber ? NumberToMask(value).Bits() : static_cast<uint32_t>(value);
    return (bits & ~mask.Bits()) == 0;
}

}  // namespace foundation::LayerMaskExtensions
