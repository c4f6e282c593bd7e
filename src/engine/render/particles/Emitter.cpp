/*
 * Each function returns a changed copy made through `With` and leaves its own emitter untouched,
 * so calls can be chained; the rates clear the burst, while height and delay add to what is there.
 */
#include "engine/render/particles/Emitter.h"

namespace engine {

Emitter Emitter::PerSecond(float rate) const {
    return With([rate](Emitter& copy) {
        copy.Burst = 0;
        copy.Rate = rate;
    });
}

Emitter Emitter::PerDistance(float rate) const {
    return With([rate](Emitter& copy) {
        copy.Burst = 0;
        copy.RatePerDistance = rate;
    });
}

Emitter Emitter::Raised(float height) const {
    return With([height](Emitter& copy) { copy.Offset.y += height; });
}

Emitter Emitter::Delayed(float seconds) const {
    return With([seconds](Emitter& copy) { copy.Delay += seconds; });
}

}  // namespace engine
