#pragma once

#include "engine/scene/SceneObject.h"

namespace ui {
class MainMenuLayoutPart;
}

namespace content {

inline constexpr std::string_view MainMenuTemplate = "Menu/Screen";
inline constexpr std::string_view VideoRewardGuardTemplate = "Menu/VideoRewardGuard";

/// The menu's screen, and what its pages open.
void DefineMenuTemplates();

void DefineMainPageTemplates();
void DefineQuestTemplates();
void DefineShopTemplates();

/// These fill a page that covers the screen.
MainMenuLayoutPart& BuildMainPage(SceneObject& page);
MainMenuLayoutPart& BuildShopPage(SceneObject& page);

}  // namespace content
