/*
 * Redraws an item's content, emptying the list first so that no entry of the previous draw
 * remains.
 */
#include "model/shop/PurchaseConfig.h"

namespace model {

void PurchaseConfig::UpdateContent(ContentList& contentContainer) const {
    contentContainer.clear();
    ContentGenerator->AddContentTo(contentContainer);
}

}  // namespace model
