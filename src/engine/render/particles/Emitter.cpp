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

}  // namespace engine
