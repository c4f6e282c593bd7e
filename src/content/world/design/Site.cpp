/*
 * Collects what stands on a chunk and bakes it into a SitePlan from which any number of copies can
 * be built. Decor is merged into one of two meshes, solids add a footprint for an unseen obstacle,
 * and props stay separate templates. Whatever is placed claims a circle, and the strewing methods
 * look for room between the claims made so far, so fixed things should be placed before strewn
 * ones. Finish hands over the plan, and BuildSite creates the objects from it.
 */
#include "content/world/design/Site.h"

#include "content/world/Props.h"
#include "engine/models/Model.h"
#include "engine/render/shadows/BakedShadow.h"
#include "foundation/math/VectorOps.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {

constexpr float PropRadius = 1.2f;
constexpr float LaneRadius = 3.2f;

void Place(SceneObject& object, const Spot& spot) {
    object.SetLocalPosition(VectorOps::To3(spot.At));
    object.SetLocalRotation(Euler(0, spot.Yaw, 0));
    object.SetLocalScale(spot.Scale);
}

// Ignores the height and takes the longer horizontal extent, so the claimed circle is the same
// however the model is turned.
float RadiusOf(std::string_view model) {
    const Vec3 extents = GetModelMesh(model)->LocalBounds().Extents();
    return std::max(extents.x, extents.z);
}

bool IsLitter(std::string_view model) {
    const float height = GetModelMesh(model)->LocalBounds().Max.y;
    // Anything under 0.6 counts, however wide; up to 1 it must also be narrow. A model 0.8 high is
    // litter with a radius of 0.5 but scenery with one of 1. The scale of a spot plays no part.
    // Litter joins the ground, which casts no shadow.
    return height < 0.6f || (height < 1 && RadiusOf(model) < 0.7f);
}

/// Cuts a heavy mesh into its quarters around the origin, so that those off screen are left out.
std::vector<SharedMesh> SplitIfHeavy(const Mesh& mesh) {
    constexpr size_t HeavyTriangles = 1500;
    constexpr uint32_t NotCopied = UINT32_MAX;
    const auto quarterOf = [&](size_t triangle) {
        const Vec3& corner = mesh.Vertices[mesh.Indices[triangle * 3]].Position;
        // The first corner decides for the whole triangle, so none is cut or drawn twice. A light
        // mesh falls entirely into quarter 0 and stays in one piece.
        return mesh.TriangleCount() < HeavyTriangles ? 0 : (corner.x < 0) + 2 * (corner.z < 0);
    };
    std::vector<SharedMesh> pieces;
    for (int quarter = 0; quarter < 4; ++quarter) {
        Mesh piece;
        // Maps each vertex to its copy in this piece. It starts afresh for every quarter, so a
        // vertex used in two quarters is copied into both.
        std::vector<uint32_t> copies(mesh.Vertices.size(), NotCopied);
        for (size_t i = 0; i < mesh.Indices.size(); ++i) {
            if (quarterOf(i / 3) != quarter) continue;
            uint32_t& copy = copies[mesh.Indices[i]];
            if (copy == NotCopied) {
                copy = static_cast<uint32_t>(piece.Vertices.size());
                piece.Vertices.push_back(mesh.Vertices[mesh.Indices[i]]);
            }
            piece.Indices.push_back(copy);
        }
        // An empty mesh gives no pieces at all, and so no renderer in BuildSite.
        if (piece.TriangleCount() > 0) pieces.emplace_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

std::vector<Spot> Row(Vec2 from, Vec2 to, int count, float yaw) {
    std::vector<Spot> spots;
    // Both ends are included: five spots lie at 0, 1/4, 1/2, 3/4 and 1 of the way. The inner `max`
    // avoids dividing by zero for a single spot, which lands on `from`.
    for (int i = 0; i < count; ++i) spots.push_back({glm::mix(from, to, i / std::max(count - 1.f, 1.f)), yaw});
    return spots;
}

std::vector<Spot> Circle(Vec2 centre, float radius, int count, float firstYaw) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        // Dividing by `count` keeps the last spot off the first: four lie at 0, 90, 180 and 270
        // degrees, each facing outwards.
        const float yaw = firstYaw + 360.f * i / count;
        const Vec3 outwards = Euler(0, yaw, 0) * Axis::Forward;
        spots.push_back({centre + Vec2(outwards.x, outwards.z) * radius, yaw});
    }
    return spots;
}

void BuildSite(SceneObject& root, const std::shared_ptr<const SitePlan>& plan) {
    // These pointers aim at a part of the plan but share ownership of all of it, so it lives as
    // long as any mesh of any copy.
    root.Add<MeshRenderer>({.Mesh = {plan, &plan->Ground}, .Material = {.CastsShadow = false}});
    for (const SharedMesh& scenery : plan->Scenery) root.Add<MeshRenderer>({.Mesh = {plan, &scenery}});
    for (const SharedMesh& shadow : plan->Shadows) root.Add<BakedShadow>(MeshPtr(plan, &shadow));
    for (const SitePlan::Solid& solid : plan->Solids) Place(AddSolidProp(root, solid.Footprint), solid.Place);
    for (const SitePlan::Prop& prop : plan->Props) Place(prop.Source.Embed(root), prop.Place);
}

// The inverted seed gives the placing its own random stream, so painting more ground does not move
// what is strewn.
Site::Site(float halfSize, uint64_t seed) : Ground(halfSize, seed), _halfSize(halfSize), _dice(~seed) {}

void Site::Decor(std::string_view model, const Spot& spot) {
    const SharedMesh& mesh = *GetModelMesh(model);
    // Scales, then turns, then moves, which has to match Place, or a solid's obstacle would stand
    // apart from its look.
    const Mat4 matrix = glm::translate(Mat4(1), VectorOps::To3(spot.At)) * glm::mat4_cast(Euler(0, spot.Yaw, 0)) *
                        glm::scale(Mat4(1), Vec3(spot.Scale));
    (IsLitter(model) ? _litter : _scenery).Append(mesh.Data(), matrix);
    Reserve(spot.At, RadiusOf(model) * spot.Scale);
}

void Site::Decor(std::string_view model, std::span<const Spot> spots) {
    for (const Spot& spot : spots) Decor(model, spot);
}

void Site::Solid(std::string_view model, const Spot& spot) {
    Decor(model, spot);
    // The bounds are kept unscaled, since Place applies the spot's scale to the obstacle.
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
    // Drops the claim that Decor has just made, in favour of the lane below. It must follow Decor
    // directly, or it would remove another claim.
    _taken.pop_back();
    Prop(Props::SpeedArea, spot);
    ReserveLane(spot, -6, 6);
}

void Site::StrewDecor(std::string_view model, int count, std::optional<Area> area) {
    for (int i = 0; i < count; ++i) {
        // Without room the thing is left out, so fewer than `count` may appear.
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
    // Added after the ground is finished, because finishing rescales every height and would
    // flatten the litter.
    ground.Append(_litter);

    // Shadows are baked from the scenery alone. The solids and props are moved out, so this can be
    // called only once.
    return {SharedMesh(std::move(ground)), SplitIfHeavy(_scenery), SplitIfHeavy(BakeShadow(_scenery, lighting)),
            std::move(_solids), std::move(_props)};
}

std::optional<Spot> Site::FindRoom(float radius, const std::optional<Area>& area) {
    constexpr int Tries = 30;
    // Natural things may lean into each other a little.
    constexpr float Closeness = 0.8f;
    // Without an area, spots keep a radius away from the site's edge. A given area is used as it
    // is, so things may stick out of it.
    const auto [min, max] = area.value_or(Area{Vec2(radius - _halfSize), Vec2(_halfSize - radius)});
    for (int i = 0; i < Tries; ++i) {
        const Spot spot{
            {_dice.Range(min.x, max.x), _dice.Range(min.y, max.y)}, _dice.Range(0.f, 360.f), _dice.Range(0.8f, 1.2f)};
        const auto isInTheWay = [&](const Claim& claim) {
            // A thing of radius 1 at scale 1 must be (3.5 + 1) * 0.8 = 3.6 away from a claim of
            // 3.5.
            return glm::distance(claim.Centre, spot.At) < (claim.Radius + radius * spot.Scale) * Closeness;
        };
        if (std::ranges::none_of(_taken, isInTheWay)) return spot;
    }
    return std::nullopt;
}

void Site::ReserveLane(const Spot& spot, float from, float to) {
    const Vec3 ahead = Euler(0, spot.Yaw, 0) * Axis::Forward;
    // From -4 to 4 this claims five circles, 2 apart; with a radius of 3.2 they overlap into an
    // unbroken lane.
    for (float along = from; along <= to; along += 2) Reserve(spot.At + Vec2(ahead.x, ahead.z) * along, LaneRadius);
}

}  // namespace content
