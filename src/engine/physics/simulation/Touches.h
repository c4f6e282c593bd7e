#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/simulation/Grid.h"
#include "engine/scene/Layers.h"

namespace engine::physics {

/// Two colliders that touch, from the step that found them until their parting has been told.
struct Touch {
    bool HasEnded() const { return A == nullptr; }

    /// Both are null once the touch has ended.
    Proxy* A = nullptr;
    Proxy* B = nullptr;
    bool IsTrigger = false;
    bool WasAnnounced = false;
    bool IsConfirmed = false;
    ContactPoints Points;
    /// What the solver needed at each point in the last step: its first guess for the next.
    std::array<float, ContactPoints::Capacity> Impulses{};
    Ref<Collider> ColliderA;
    Ref<Collider> ColliderB;
};

/// Knows where every collider is and which ones touch. Its work grows with what moves, not with what stands.
class Touches {
public:
    Touches() { _layerMatrix.fill(LayerMask::All()); }

    /// Puts the proxy into the world, or moves it.
    void Place(Proxy& proxy, const Shape& volume, Layer layer);
    void Remove(Proxy& proxy);
    void SetLayersCollide(Layer first, Layer second, bool collide);
    Grid& Space() { return _grid; }

    /// Finds what the stirred proxies touch now, and ends their other touches.
    void Update();
    /// In the order in which they began.
    std::span<const std::unique_ptr<Touch>> All() const { return _touches; }
    /// Drops the touches that have ended and have nothing left to tell.
    void Forget();

private:
    void Search(Proxy& proxy);
    void Confirm(Proxy& a, Proxy& b);
    static void End(Touch& touch);

    Grid _grid;
    std::array<LayerMask, 32> _layerMatrix;
    std::vector<Proxy*> _stirred;
    std::vector<std::unique_ptr<Touch>> _touches;
    ContactPoints _found;
};

}  // namespace engine::physics
