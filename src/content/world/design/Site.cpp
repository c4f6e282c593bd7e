#include "content/world/design/Site.h"

#include "content/world/Props.h"
#include "engine/models/Model.h"
#include "engine/render/BakedShadow.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {

constexpr float LitterHeight = 1;
constexpr float PropRadius = 1.2f;
constexpr float LaneRadius = 3.2f;

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

void Place(SceneObject& object, const Spot& spot) {
    object.SetLocalPosition(OnGround(spot.At));
    object.SetLocalRotation(Euler(0, spot.Yaw, 0));
    object.SetLocalScale(spot.Scale);
}

float RadiusOf(std::string_view model) {
    const Vec3 extents = GetModelMesh(model)->LocalBounds().Extents();
    return std::max(extents.x, extents.z);
}

}  // namespace

std::vector<Spot> Row(Vec2 from, Vec2 to, int count, float yaw) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) spots.push_back({glm::mix(from, to, i / std::max(count - 1.f, 1.f)), yaw});
    return spots;
}

std::vector<Spot> Circle(Vec2 centre, float radius, int count, float firstYaw) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        const float yaw = firstYaw + 360.f * i / count;
        const Vec3 outwards = Euler(0, yaw, 0) * Axis::Forward;
        spots.push_back({centre + Vec2(outwards.x, outwards.z) * radius, yaw});
    }
    return spots;
}

void BuildSite(SceneObject& root, const std::shared_ptr<const SitePlan>& plan) {
    root.Add<MeshRenderer>({.Mesh = {plan, &plan->Ground}, .Material = {.CastsShadow = false}});
    if (plan->Scenery.Data().TriangleCount() > 0) {
        root.Add<MeshRenderer>({.Mesh = {plan, &plan->Scenery}});
        root.Add<BakedShadow>(MeshPtr(plan, &plan->Shadow));
    }
    for (const SitePlan::Solid& solid : plan->Solids) Place(AddSolidProp(root, solid.Footprint), solid.Place);
    for (const SitePlan::Prop& prop : plan->Props) Place(prop.Source.Embed(root), prop.Place);
}

Site::Site(float halfSize, uint64_t seed) : Ground(halfSize, seed), _halfSize(halfSize), _dice(~seed) {}

void Site::Decor(std::string_view model, const Spot& spot) {
    const SharedMesh& mesh = *GetModelMesh(model);
    const Mat4 matrix = glm::translate(Mat4(1), OnGround(spot.At)) * glm::mat4_cast(Euler(0, spot.Yaw, 0)) *
                        glm::scale(Mat4(1), Vec3(spot.Scale));
    (mesh.LocalBounds().Max.y < LitterHeight ? _litter : _scenery).Append(mesh.Data(), matrix);
    Reserve(spot.At, RadiusOf(model) * spot.Scale);
}

void Site::Decor(std::string_view model, std::span<const Spot> spots) {
    for (const Spot& spot : spots) Decor(model, spot);
}

void Site::Solid(std::string_view model, const Spot& spot) {
    Decor(model, spot);
    _solids.push_back({GetModelMesh(model)->LocalBounds(), spot});
}

void Site::Prop(const Template& source, const Spot& spot) {
    _props.push_back({source, spot});
    Reserve(spot.At, PropRadius * spot.Scale);
}

void Site::Prop(const Template& source, std::span<const Spot> spots) {
    for (const Spot& spot : spots) Prop(source, spot);
}

void Site::Ramp(const Spot& spot) {
    Decor("scenery/ramp", spot);
    Prop(Props::Ramp, spot);
    ReserveLane(spot, -4, 4);
}

void Site::SpeedStrip(const Spot& spot) {
    Decor("scenery/speed_strip", spot);
    _taken.pop_back();
    Prop(Props::SpeedArea, spot);
    ReserveLane(spot, -6, 6);
}

void Site::StrewDecor(std::string_view model, int count, std::optional<Area> area) {
    for (int i = 0; i < count; ++i) {
        if (const auto spot = FindRoom(RadiusOf(model), area)) Decor(model, *spot);
    }
}

void Site::StrewProps(const Template& source, int count, std::optional<Area> area) {
    for (int i = 0; i < count; ++i) {
        if (const auto spot = FindRoom(PropRadius, area)) Prop(source, *spot);
    }
}

SitePlan Site::Finish(const Lighting& lighting) {
    Mesh ground = Ground.Finish();
    ground.Append(_litter);
    Mesh shadow = BakeShadow(_scenery, lighting);
    return {SharedMesh(std::move(ground)), SharedMesh(std::move(_scenery)), SharedMesh(std::move(shadow)),
            std::move(_solids), std::move(_props)};
}

std::optional<Spot> Site::FindRoom(float radius, const std::optional<Area>& area) {
    constexpr int Tries = 30;
    // Natural things may lean into each other a little.
    constexpr float Closeness = 0.8f;
    const auto [min, max] = area.value_or(Area{Vec2(radius - _halfSize), Vec2(_halfSize - radius)});
    for (int i = 0; i < Tries; ++i) {
        const Spot spot{
            {_dice.Range(min.x, max.x), _dice.Range(min.y, max.y)}, _dice.Range(0.f, 360.f), _dice.Range(0.8f, 1.2f)};
        const auto isInTheWay = [&](const Claim& claim) {
            return glm::distance(claim.Centre, spot.At) < (claim.Radius + radius * spot.Scale) * Closeness;
        };
        if (std::ranges::none_of(_taken, isInTheWay)) return spot;
    }
    return std::nullopt;
}

void Site::ReserveLane(const Spot& spot, float from, float to) {
    const Vec3 ahead = Euler(0, spot.Yaw, 0) * Axis::Forward;
    for (float along = from; along <= to; along += 2) Reserve(spot.At + Vec2(ahead.x, ahead.z) * along, LaneRadius);
}

}  // namespace content
