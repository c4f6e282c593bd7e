#pragma once

#include "content/uikit/Elements.h"

namespace content {

/// A hidden sign, by default on the parent's top right corner. Give its object the NotificationSource that shows it.
SceneObject& AddNotification(UiParent parent, const Placement& place = Place::TopRight({44, 44}, {-10, -10}));

}  // namespace content
