#include "engine/physics/simulation/Touches.h"

#include <bit>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Body.h"

namespace engine::physics {
namespace {

/// Keeps a resting contact from flickering. Any wider, and a fast body trips over the seam between two floors.
constexpr float ContactMargin = 0.01f;

bool Ignores(const Proxy& a, const Proxy& b) {
    return std::ranges::find(a.IgnoredIds, b.Id) != a.IgnoredIds.end();
}

/// Unlike Body::Disturb it leaves StillFor alone: a body that is touched but not pushed rests again at once.
void EndRest(Body* body) {
    if (body && body->Mode == Body::State::Resting) body->Mode = Body::State::Moving;
}

/// A body that is about to come to rest itself leaves its neighbours in peace.
bool IsDisturbing(const Proxy& proxy) {
    return proxy.IsStirred && (!proxy.Carrier || proxy.Carrier->StillFor == 0);
}

}  // namespace

void Touches::Place(Proxy& proxy, const Shape& volume, Layer layer) {
    const std::uint32_t layerBit = LayerMask(layer).Bits();
    const bool keepsItsEntries = proxy.IsInWorld && proxy.LayerBit == layerBit;
    if (proxy.IsInWorld && !keepsItsEntries) _grid.Remove(proxy);
    proxy.Volume = volume;
    proxy.Bounds = volume.Enclose().Grown(ContactMargin);
    proxy.LayerBit = layerBit;
    proxy.IsInWorld = true;
    if (keepsItsEntries) {
        _grid.Update(proxy);
    } else {
        _grid.Insert(proxy);
    }

    if (std::exchange(proxy.IsStirred, true)) return;
    proxy.StirredIndex = _stirred.size();
    _stirred.push_back(&proxy);
}

void Touches::Remove(Proxy& proxy) {
    if (!std::exchange(proxy.IsInWorld, false)) return;
    _grid.Remove(proxy);
    if (std::exchange(proxy.IsStirred, false)) _stirred[proxy.StirredIndex] = nullptr;
    while (!proxy.Touches.empty()) End(*proxy.Touches.back());
}

void Touches::SetLayersCollide(Layer first, Layer second, bool collide) {
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = _layerMatrix[static_cast<size_t>(row)];
        mask = collide ? mask | column : mask & ~LayerMask(column);
    }
}

void Touches::Update() {
    std::erase(_stirred, nullptr);
    for (Proxy* proxy : _stirred) Search(*proxy);
    for (const auto& touch : _touches) {
        const bool isConfirmed = std::exchange(touch->IsConfirmed, false);
        if (!isConfirmed && !touch->HasEnded() && (touch->A->IsStirred || touch->B->IsStirred)) End(*touch);
    }
    for (Proxy* proxy : _stirred) proxy->IsStirred = proxy->HasSearched = false;
    _stirred.clear();
}

void Touches::Search(Proxy& proxy) {
    proxy.HasSearched = true;
    const LayerMask layers = _layerMatrix[std::countr_zero(proxy.LayerBit)];
    _grid.Search(proxy.Bounds, layers.Bits(), [&](Proxy& other) {
        // Neither two parts of one body nor two pieces of scenery ever touch.
        if (other.HasSearched || other.Carrier == proxy.Carrier || Ignores(proxy, other)) return;
        // The younger one is always A, so that a pair is recognised whichever of the two found the other.
        if (proxy.Id > other.Id) {
            Confirm(proxy, other);
        } else {
            Confirm(other, proxy);
        }
    });
}

void Touches::Confirm(Proxy& a, Proxy& b) {
    const bool isTrigger = a.IsTrigger || b.IsTrigger;
    if (!FindContacts(a.Volume, b.Volume, isTrigger ? 0 : ContactMargin, _found)) return;

    // The ground touches everyone, so the shorter list is the one to look through.
    const std::vector<Touch*>& known = a.Touches.size() < b.Touches.size() ? a.Touches : b.Touches;
    const auto found =
        std::ranges::find_if(known, [&](const Touch* touch) { return touch->A == &a && touch->B == &b; });
    Touch* touch = found != known.end() ? *found : nullptr;
    if (!touch) {
        touch = _touches.emplace_back(new Touch{&a, &b, isTrigger}).get();
        touch->ColliderA = a.Owner;
        touch->ColliderB = b.Owner;
        a.Touches.push_back(touch);
        b.Touches.push_back(touch);
    }
    touch->IsConfirmed = true;
    if (isTrigger) return;
    if (_found.All().size() != touch->Points.All().size()) touch->Impulses = {};
    touch->Points = _found;
    if (IsDisturbing(b)) EndRest(a.Carrier);
    if (IsDisturbing(a)) EndRest(b.Carrier);
}

void Touches::End(Touch& touch) {
    for (Proxy* proxy : {std::exchange(touch.A, nullptr), std::exchange(touch.B, nullptr)}) {
        *std::find(proxy->Touches.rbegin(), proxy->Touches.rend(), &touch) = proxy->Touches.back();
        proxy->Touches.pop_back();
        if (proxy->Carrier && !touch.IsTrigger) proxy->Carrier->Disturb();
    }
}

void Touches::Forget() {
    std::erase_if(_touches, [](const auto& touch) { return touch->HasEnded() && !touch->WasAnnounced; });
}

}  // namespace engine::physics
