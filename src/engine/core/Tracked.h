#pragma once

#include <cstdint>
#include <vector>

namespace engine {

namespace detail {
/// The current generation of every slot. Slot 0 never matches, so a default Lifeline is dead.
extern std::vector<uint32_t> Generations;
}  // namespace detail

/// Tells, at any later time, whether one tracked object still exists.
struct Lifeline {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsAlive() const { return detail::Generations[Slot] == Generation; }
    bool operator==(const Lifeline&) const = default;
};

/// Base of everything that a Ref can point at and that can own subscriptions, tweens and tasks.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline GetLifeline() const { return _lifeline; }

protected:
    /// Empties every reference to this object ahead of the release of its memory.
    void Expire();

private:
    Lifeline _lifeline;
};

}  // namespace engine
