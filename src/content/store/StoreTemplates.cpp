/*
 * Defines the dialog that stands in for a shop's payment sheet. The builder lays out an offer with
 * a picture, a title and a price, a notice and two buttons, then passes the parts to
 * `SandboxStoreDialog`. Picture, title and price are created without content.
 */
#include "content/store/StoreTemplates.h"

#include "content/uikit/UiKit.h"
#include "services/local/SandboxBilling.h"
#include "services/local/SandboxStoreDialog.h"

namespace content {
namespace {

void BuildSandboxSheet(SceneObject& root) {
    Image& panel = AddPanel(MakeBareDialog(root), Place::Bottom({660, 590}, {0, 70}));
    AddHeader(panel, Place::Top({500, 96}, {0, -34}), "Store_Title");

    // The inset is 660 - 2 * 36 = 588 wide: the picture ends at 208 and the texts begin at 220.
    Image& offer = AddInset(panel, Place::TopBand(220, 84, 36));
    Image& picture = AddIcon(offer, Place::Left({190, 190}, {18, 0}));
    Text& title = AddText(offer, Place::TopRight({350, 96}, {18, 22}), Styles::Heading());
    Text& price = AddText(offer, Place::BottomRight({350, 70}, {18, 30}), Styles::Number(52, Palette::Yellow));
    AddLabel(panel, Place::BottomBand(110, 164, 70), "Store_Notice", Styles::Heading());

    // Shared by both buttons to keep them mirrored: 36 + 286 on each side leaves 16 between them.
    const Vec2 buttonSize{286, 112}, margin{36, 38};
    root.Add<SandboxStoreDialog>({
        .Picture = picture,
        .Title = title,
        .Price = price,
        .Confirm = AddButton(panel, "store/confirm", Place::BottomRight(buttonSize, margin), ButtonColor::Green,
                             "Store_Confirm"),
        .Cancel =
            AddButton(panel, "store/cancel", Place::BottomLeft(buttonSize, margin), ButtonColor::Red, "Store_Cancel"),
    });
}

}  // namespace

void DefineStoreTemplates() {
    // The name is taken from the dialog's arguments type, so it is written in one place only.
    DefineDialog(SandboxStoreDialogArgs::DialogName, BuildSandboxSheet);
}

}  // namespace content
