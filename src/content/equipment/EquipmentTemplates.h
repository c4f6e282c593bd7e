#pragma once

namespace content {

/// Fills its parent: the room between the menu's bars. Its backdrop runs on upwards, under the top bar.
constexpr std::string_view EquipmentPageTemplate = "Menu/EquipmentPage";

/// The equipment page and its four dialogs.
void DefineEquipmentTemplates();

}  // namespace content
