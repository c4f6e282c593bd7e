/*
 * Answers what a player could tap or read now, from a fresh list of the canvas system's elements.
 * Buttons are tested by trying points on them with ControlAt, the lookup by which a tap finds its
 * control, so anything lying on top counts as it would for a finger. Texts are judged by
 * visibility alone, so one covered by another element is still listed.
 */
#include "engine/canvas/CanvasQueries.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/text/Text.h"

namespace engine {
namespace {

std::string FullName(const Control& control) {
    const std::string& name = control.ControlName();
    if (name.find('/') != std::string::npos) return name;
    // Climbs until the parent is a canvas or there is none: a button "Ok" deep within "Dialog"
    // becomes "Dialog/Ok".
    const SceneObject* root = &control.Object();
    while (root->Parent() && !root->Parent()->Get<Canvas>()) root = root->Parent();
    return root->Name() + '/' + name;
}

std::optional<Vec2> ReachablePoint(const Element& element, std::span<const Element> elements) {
    // From the middle outwards, as a player aims.
    constexpr float Shares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};
    // Already clipped by masks and the screen, so the shares spread over the part that shows.
    const Rect visible = element.VisibleRect();
    if (visible.IsEmpty()) return {};
    for (const float y : Shares) {
        for (const float x : Shares) {
            // Whole pixels; on a very small element rounding may leave the area, and the test
            // below then rejects the point.
            const Vec2 point = glm::round(visible.At({x, y}));
            // The point may hit a child, such as a label, since ControlAt climbs from there to the
            // control.
            if (ControlAt(elements, point) == element.Input) return point;
        }
    }
    return {};
}

}  // namespace

std::vector<ReachableButton> ReachableButtons() {
    const std::vector<Element> elements = World::Get<CanvasSystem>().Elements();
    std::vector<ReachableButton> buttons;
    for (const Element& element : elements) {
        if (!element.Input || element.Input->ControlName().empty() || !element.Input->TakesInput()) continue;
        if (const auto point = ReachablePoint(element, elements)) buttons.push_back({FullName(*element.Input), *point});
    }
    return buttons;
}

bool IsReachable(const Control& control) {
    const std::vector<Element> elements = World::Get<CanvasSystem>().Elements();
    const auto element = std::ranges::find(elements, &control, &Element::Input);
    // A control that is inactive or disabled is no element's Input, so it is not found.
    return element != elements.end() && ReachablePoint(*element, elements);
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const Element& element : World::Get<CanvasSystem>().Elements()) {
        const auto* text = element.Object->Get<Text>();
        if (!text || text->CharacterCount() == 0 || !element.IsVisible()) continue;
        texts.push_back({WithoutTags(text->GetText()), text->Fits(), text->IsTranslated()});
    }
    return texts;
}

}  // namespace engine
