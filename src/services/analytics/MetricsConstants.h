/*
 * Holds the event names as compile-time views of string literals, so code may keep a view of one
 * for as long as the program runs.
 */
#pragma once

/// The names of the gameplay analytics events.
namespace services::MetricsConstants {

// MetricsSender also builds its stored markers from the names it is given. After a rename the old
// marker no longer matches, and an event sent with `once` goes out again.
inline constexpr std::string_view ShopItemBuy = "shop_item_buy";
inline constexpr std::string_view FirstBuy = "first_buy";
// MetricsAdvertisementReceiver sends these three, each with a placement.
inline constexpr std::string_view AdRewardShow = "ad_reward_show";
inline constexpr std::string_view AdRewardShown = "ad_reward_shown";
inline constexpr std::string_view AdRewardCancel = "ad_reward_cancel";
inline constexpr std::string_view RaceStart = "race_start";
inline constexpr std::string_view RaceComplete = "race_complete";
inline constexpr std::string_view QuestComplete = "quest_complete";
inline constexpr std::string_view QuestReward = "quest_reward";
inline constexpr std::string_view CarUpgrade = "car_upgrade";
inline constexpr std::string_view EquipUpgrade = "equip_upgrade";
inline constexpr std::string_view TutorEquipmentStart = "tutor_equip_start";
inline constexpr std::string_view TutorEquipmentComplete = "tutor_equip_complete";
inline constexpr std::string_view TutorUpgradeStart = "tutor_upgrade_start";
inline constexpr std::string_view TutorUpgradeComplete = "tutor_upgrade_complete";

}  // namespace services::MetricsConstants
