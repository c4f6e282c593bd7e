/*
 * Builds an exclamation sign scaled to zero inside a holder of normal scale; Notification sits on
 * the holder and is handed the sign's object.
 */
#include "content/menu/Badges.h"

#include "ui/menu/badges/Notification.h"

namespace content {

SceneObject& AddNotification(UiParent parent, const Placement& place) {
    SceneObject& holder = AddNode(parent, "Notification", place).Object();
    Image& sign = AddIcon(holder, Place::Fill(), "ui/badge");
    AddText(sign, Place::Fill(), {.Size = 28, .Outline = 0, .Shadow = 0}, "!");
    sign.Object().SetLocalScale(0);
    holder.Add<Notification>({sign.Object()});
    return holder;
}

}  // namespace content
