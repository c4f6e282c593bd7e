/*
 * Waits one frame after the start before it reads the text's bounds, once.
 */
#include "foundation/screenfit/SyncRectTransformWithTextRect.h"

#include "engine/canvas/text/Text.h"

namespace foundation {

Task SyncRectTransformWithTextRect::Sync() {
    co_await NextFrame();
    RectOf(*this).SetSizeDelta(Object().Require<Text>().Bounds());
}

}  // namespace foundation
