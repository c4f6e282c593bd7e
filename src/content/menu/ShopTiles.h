#pragma once

#include "content/uikit/UiKit.h"
#include "model/shop/PurchaseConfig.h"

namespace content {

/// The three ways to buy one kind of chest, and its look.
struct ChestKind {
    PurchaseId ForGems;
    PurchaseId ForAd;
    PurchaseId ForKey;
    /// "Special" or "Cool": a part of the names of its pictures and texts.
    std::string_view Name;
    Color Tint;
};

inline constexpr ChestKind SpecialChest{PurchaseId::SpecialChestForGems, PurchaseId::SpecialChestForAd,
                                        PurchaseId::SpecialChestForKey, "Special", Color::Hex(0x3f9bf0)};
inline constexpr ChestKind CoolChest{PurchaseId::CoolChestForGems, PurchaseId::CoolChestForAd,
                                     PurchaseId::CoolChestForKey, "Cool", Color::Hex(0xa25cf0)};

inline constexpr Color FuelTint = Color::Hex(0x35b9a6);
constexpr float PackHeight = 316;

const PurchaseConfig& ConfigOf(PurchaseId id);

/// For a column at least 680 units wide.
void AddChestTile(UiParent column, const ChestKind& chest);
/// For a row. A pack that is sold only once wears the ribbon of a doubled one.
void AddPackTile(UiParent row, PurchaseId id, float width, Color tint);

}  // namespace content
