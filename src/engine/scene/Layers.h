#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// One of 32 groups of objects that physics and cameras can tell apart. The game names all but the first.
enum class Layer : uint8_t { Default = 0 };

/// A set of layers: `LayerMask{Layers::Enemy, Layers::Player}`.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : _bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) _bits |= LayerMask(layer)._bits;
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
    constexpr uint32_t Bits() const { return _bits; }

    constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    constexpr LayerMask operator~() const { return FromBits(~_bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    uint32_t _bits = 0;
};

}  // namespace engine
