#include "content/hud/RaceHud.h"

#include "content/uikit/UiKit.h"
#include "gameplay/run/hud/InRaceHud.h"

namespace content {

namespace {

void BuildRaceHud(SceneObject& root) {
    MakeScreen(root);
    RectTransform& area = AddSafeArea(root);
    ItemsVisibilityController::Settings groups;
    const auto addGroup = [&](HudItemType type) -> SceneObject& {
        SceneObject& group = AddNode(area, EnumName(type)).Object();
        groups.HudItems.push_back({type, group.Add<CanvasGroup>()});
        return group;
    };

    // The stick takes the whole screen, so it lies under everything else.
    AddJoystick(addGroup(HudItemType::Joystick), Place::Fill());
    addGroup(HudItemType::PauseButton);
    root.Add<InRaceHud>({.ItemsVisibilityController = root.Add<ItemsVisibilityController>(groups)});
}

}  // namespace

void DefineRaceHud() {
    Template::Define("Hud/Race", BuildRaceHud);
}

}  // namespace content
