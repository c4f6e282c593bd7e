#pragma once

#include "content/world/design/GroundPainter.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Template.h"

namespace content {

/// Where and how a thing stands on a site.
struct Spot {
    Vec2 At{0};
    float Yaw = 0;
    float Scale = 1;
};

/// A rectangle on a site, by its lowest and highest corner.
struct Area {
    Vec2 Min{0};
    Vec2 Max{0};

    Area Shrunk(float margin) const { return {Min + margin, Max - margin}; }
    /// How many things it takes when each has this many square metres.
    int Holds(float roomForEach) const { return static_cast<int>((Max.x - Min.x) * (Max.y - Min.y) / roomForEach); }
};

/// Spots at even steps along a line, from end to end.
std::vector<Spot> Row(Vec2 from, Vec2 to, int count, float yaw = 0);
/// Spots around a circle, each with its back to the centre.
std::vector<Spot> Circle(Vec2 centre, float radius, int count, float firstYaw = 0);

/// A finished site. All that never moves is a few meshes, which every copy of it shares.
struct SitePlan {
    struct Prop {
        Template Source;
        Spot Place;
    };
    struct Solid {
        Bounds Footprint;
        Spot Place;
    };

    SharedMesh Ground;
    std::vector<SharedMesh> Scenery;
    std::vector<SharedMesh> Shadows;
    std::vector<Solid> Solids;
    std::vector<Prop> Props;
};

/// Builds a copy of the site under `root`, which keeps the plan alive.
void BuildSite(SceneObject& root, const std::shared_ptr<const SitePlan>& plan);

/// A square piece of a level while it is designed. What is strewn keeps clear of all that was put there before.
class Site {
public:
    Site(float halfSize, uint64_t seed);

    GroundPainter Ground;

    /// Keeps a circle free of what is strewn later.
    void Reserve(Vec2 centre, float radius) { _taken.push_back({centre, radius}); }
    /// Scenery that nothing collides with.
    void Decor(std::string_view model, const Spot& spot);
    void Decor(std::string_view model, std::span<const Spot> spots);
    /// Scenery that stops cars and walkers.
    void Solid(std::string_view model, const Spot& spot);
    /// An instance of a template that breaks.
    void Prop(const Template& source, const Spot& spot);
    void Prop(const Template& source, std::span<const Spot> spots);
    /// With room to take off and to land.
    void Ramp(const Spot& spot);
    void SpeedStrip(const Spot& spot);

    /// Strews scenery, turned and sized at random. Without an area, it goes anywhere.
    void StrewDecor(std::string_view model, int count, std::optional<Area> area = {});
    void StrewProps(const Template& source, int count, std::optional<Area> area = {});

    SitePlan Finish(const Lighting& lighting);

private:
    struct Claim {
        Vec2 Centre;
        float Radius;
    };

    /// Empty when the area is too crowded.
    std::optional<Spot> FindRoom(float radius, const std::optional<Area>& area);
    void ReserveLane(const Spot& spot, float from, float to);

    float _halfSize;
    RandomStream _dice;
    Mesh _scenery;
    /// Too low to be worth a shadow.
    Mesh _litter;
    std::vector<Claim> _taken;
    std::vector<SitePlan::Solid> _solids;
    std::vector<SitePlan::Prop> _props;
};

}  // namespace content
