/*
 * Builds the frames that screens and dialogs put their content in. A dialog's root is stretched
 * over its parent, then gets a ground that stops taps, then the safe area that holds the rest.
 * MakeDialog takes these steps through MakeBareDialog and adds a panel; MakePageDialog lays its
 * own ground and adds a page of fixed width.
 */
#include "content/uikit/Frames.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Template.h"
#include "foundation/screenfit/CanvasResizer.h"
#include "foundation/screenfit/SafeArea.h"
#include "ui/widgets/effects/PopInEffect.h"

namespace content {

RectTransform& MakeScreen(SceneObject& root, int sortingOrder) {
    root.Add<Canvas>({.SortingOrder = sortingOrder});
    root.Add<CanvasResizer>();
    return RectOf(root);
}

RectTransform& AddSafeArea(UiParent parent) {
    const Vec2 designSize(CanvasResizer::BaseCanvasWidth, CanvasResizer::BaseCanvasHeight);
    RectTransform& area = AddNode(parent, "SafeArea", Place::BottomLeft(designSize));
    // A dialog comes under its canvas only after it has been made.
    const bool hasCanvas = parent.Object().GetInParent<Canvas>() != nullptr;
    // The ancestors are searched once, while the area is being made, so a parent that belongs
    // under a canvas should be there before this call.
    area.Object().Add<SafeArea>({hasCanvas ? SafeArea::ApplyOn::WhenCreated : SafeArea::ApplyOn::BeforeFirstFrame});
    return area;
}

Text& AddHeader(UiParent parent, const Placement& place, std::string term) {
    return AddLabel(AddImage(parent, place, "ui/header"), Place::Fill({40, 18, 40, 6}), std::move(term),
                    Styles::Title());
}

Button& AddCloseButton(UiParent parent, const Placement& place) {
    return AddIconButton(parent, "close", place, "icons/Close", ButtonColor::Red);
}

// The prefix is added here, so the name "Shop" defines "Dialogs/Shop".
void DefineDialog(std::string_view name, std::function<void(SceneObject&)> build) {
    Template::Define(fmt::format("Dialogs/{}", name), std::move(build));
}

RectTransform& MakeBareDialog(SceneObject& root, Color dimmer) {
    MakeElement(root, Place::Fill());
    AddDimmer(root, dimmer);
    return AddSafeArea(root);
}

DialogFrame MakeDialog(SceneObject& root, Vec2 size, std::string titleTerm) {
    // The panel sits 12 units below the middle because its header rises 36 above its top edge.
    Image& panel = AddPanel(MakeBareDialog(root), Place::Center(size, {0, -12}));
    panel.Object().Add<PopInEffect>();
    // The header is 92 high and so covers the panel's top 56 units; the body starts at 72, which
    // leaves a gap of 16. A braced list is evaluated from left to right, so the children are made
    // as body, header, close button.
    return {RectOf(panel), AddNode(panel, "Body", Place::Fill({32, 44, 32, 72})),
            AddHeader(panel, Place::TopBand(92, -36, 84), std::move(titleTerm)),
            AddCloseButton(panel, Place::TopRight({76, 82}, {-8, -28}))};
}

DialogFrame MakePageDialog(SceneObject& root, std::string titleTerm, std::string backdrop) {
    MakeElement(root, Place::Fill());
    if (backdrop.empty()) {
        AddDimmer(root, Color::Hex(0x28314a));
        AddPattern(root);
    } else {
        AddBackdrop(root, std::move(backdrop)).SetRaycastTarget(true);
    }
    // The page stretches in height but stays 720 wide, so a wider screen leaves room on both
    // sides.
    RectTransform& page =
        AddNode(AddSafeArea(root), "Page",
                {.AnchorMin = {0.5f, 0}, .AnchorMax = {0.5f, 1}, .Size = {CanvasResizer::BaseCanvasWidth, 0}});
    return {page, AddNode(page, "Body", Place::Fill({20, 20, 20, 120})),
            AddHeader(page, Place::TopBand(92, 16, 112), std::move(titleTerm)),
            AddCloseButton(page, Place::TopRight({80, 86}, {20, 18}))};
}

}  // namespace content
