/*
 * Hands out numbered slots whose generation rises when their object expires, which makes each
 * Lifeline copied from it dead at once.
 */
#include "engine/core/Tracked.h"

namespace engine {

std::vector<uint32_t> detail::Generations{1};

namespace {
std::vector<uint32_t> freeSlots;
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(detail::Generations.size()));
        detail::Generations.push_back(1);
    }
    _lifeline = {freeSlots.back(), detail::Generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor repeats an early Expire, and a slot must be freed only once.
    if (!_lifeline.IsAlive()) return;
    ++detail::Generations[_lifeline.Slot];
    freeSlots.push_back(_lifeline.Slot);
}

}  // namespace engine
