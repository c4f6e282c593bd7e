#pragma once

#include "content/uikit/UiKit.h"

namespace content {

/// How much of the safe area the menu's two bars cover.
constexpr float TopBarHeight = 104;
constexpr float NavigationBarHeight = 132;

/// The room of a page between the two bars. The page must cover the screen.
inline RectTransform& AddPageBody(UiParent page) {
    return AddNode(AddSafeArea(page), "Body", Place::Fill({0, NavigationBarHeight, 0, TopBarHeight}));
}

}  // namespace content
